/*
 * Lists every generated media file as a path relative to the data folder, paired with a function
 * that writes it, then makes them in parallel. The catalogue is built in a fixed order: picture
 * archives, introduction sounds, samples and start-up music, then lesson folders. generateMedia
 * gives out list indices from a shared atomic counter, so the worker threads and the calling
 * thread each take the next unclaimed file until the list runs out. Failures are counted
 * atomically and each one is reported on stderr.
 */
#include "media/media_catalogue.h"

#include <atomic>
#include <cstdio>
#include <thread>

#include "frame/sound/sound_sample_names.h"
#include "frame/toolkit/picture_sets.h"
#include "intro/narration_plan.h"
#include "media/lesson_files.h"
#include "media/narration_sounds.h"
#include "media/output_files.h"
#include "media/picture_archive_writer.h"
#include "media/picture_drawing.h"
#include "media/sample_sounds.h"

namespace {

const std::string SoundsFolderName = "sounds/";
const std::string ImagesFolderName = "images.prod/";

void addSoundFiles(std::vector<MediaFile>& files) {
  // The loop starts at 1, so sample 0 never gets a file. Only samples that pass isLoadedSample are
  // listed, each named by its own entry in SampleFileNameTable.
  for (int32_t sample = 1; sample < SampleCount; ++sample) {
    if (!isLoadedSample(sample)) continue;
    files.push_back({SoundsFolderName + SampleFileNameTable[static_cast<size_t>(sample)],
                     [sample](const std::string& path) { return writeSoundFile(path, makeSampleSound(sample)); }});
  }
  // The index i picks both the file name and the music that makeStartupMusic(i) writes into it.
  for (int32_t i = 0; i < 5; ++i)
    files.push_back({SoundsFolderName + StartupMusicFiles[i],
                     [i](const std::string& path) { return writeSoundFile(path, makeStartupMusic(i)); }});
  files.push_back({SoundsFolderName + "ZorboDingDong.ogg",
                   [](const std::string& path) { return writeSoundFile(path, makeDingDong()); }});
  files.push_back({SoundsFolderName + "ZorboWhiteNoise.ogg",
                   [](const std::string& path) { return writeSoundFile(path, makeWhiteNoise()); }});
}

void addPictureArchives(std::vector<MediaFile>& files) {
  for (PictureSetId set : AllPictureSets)
    files.push_back({ImagesFolderName + std::string(pictureSet(set).archiveName),
                     [set](const std::string& path) { return writePictureArchive(path, drawPictureSet(set)); }});
}

void addLessonFolders(std::vector<MediaFile>& files) {
  // Each lambda captures the lesson by value, so it holds its own copy and stays usable after this
  // loop ends.
  for (const LessonFolder& lesson : lessonFolders()) {
    const std::string folder = lesson.folder + "/";
    files.push_back({folder + "ABC-Notes.txt",
                     [lesson](const std::string& path) { return writeFileIfChanged(path, lesson.notes); }});
    files.push_back({folder + "ABC-Chords.txt",
                     [lesson](const std::string& path) { return writeFileIfChanged(path, lesson.chords); }});
    files.push_back({folder + "ExerciseParts.txt",
                     [lesson](const std::string& path) { return writeFileIfChanged(path, lesson.parts); }});
    files.push_back({folder + "SampleSound.ogg", [lesson](const std::string& path) {
                       return writeSoundFile(
                           path,
                           playMelody(lesson.melody.data(), static_cast<int32_t>(lesson.melody.size()), lesson.tempo));
                     }});
  }
}

// The introduction's sounds (its archives are among the picture sets): the narrated clips, the
// mouse click, the hum and the preparation music. The bell and the white noise are the test's.
void addIntroductionMedia(std::vector<MediaFile>& files) {
  // The bounds are inclusive, so LastNarratedClip gets a file too.
  for (int32_t clip = intro::FirstNarratedClip; clip <= intro::LastNarratedClip; ++clip)
    files.push_back({SoundsFolderName + std::string(intro::narrationFileName(clip)),
                     [clip](const std::string& path) { return writeNarrationClip(path, clip); }});
  files.push_back({SoundsFolderName + std::string(intro::narrationFileName(intro::MouseClickClip)),
                   [](const std::string& path) { return writeSoundFile(path, makeMouseClick()); }});
  files.push_back({SoundsFolderName + std::string(intro::narrationFileName(intro::HumClip)),
                   [](const std::string& path) { return writeSoundFile(path, makeQuestioningHum()); }});
  files.push_back({SoundsFolderName + "HeIsAJollyGoodFellow.ogg",
                   [](const std::string& path) { return writeSoundFile(path, makeJollyGoodFellow()); }});
}

}  // namespace

std::vector<MediaFile> mediaCatalogue() {
  std::vector<MediaFile> files;
  // The slowest files first, so that the threads finish together.
  addPictureArchives(files);
  addIntroductionMedia(files);
  addSoundFiles(files);
  addLessonFolders(files);
  return files;
}

int32_t generateMedia(const std::string& dataFolder, int32_t threads, const std::string& filter) {
  const std::vector<MediaFile> files = mediaCatalogue();
  std::atomic<size_t> next {0};
  std::atomic<int32_t> failures {0};
  auto work = [&] {
    // next++ is an atomic fetch-and-add, so each index goes to exactly one thread. A thread stops
    // once the index it claims is past the end.
    for (size_t i = next++; i < files.size(); i = next++) {
      // Files that do not match the filter are still claimed, but they are skipped. With an empty
      // filter, every file is made.
      if (!filter.empty() && files[i].path.find(filter) == std::string::npos) continue;
      if (!files[i].make(dataFolder + "/" + files[i].path)) {
        std::fprintf(stderr, "media: could not make %s\n", files[i].path.c_str());
        ++failures;
      }
    }
  };
  std::vector<std::thread> workers;
  // The caller counts as one of the threads, so threads = 4 starts 3 workers. With threads of 1 or
  // less, everything runs on the calling thread.
  for (int32_t t = 1; t < threads; ++t) workers.emplace_back(work);
  work();
  // The workers use files, next and failures by reference, so they must all be joined before this
  // function returns and before the count is read.
  for (std::thread& worker : workers) worker.join();
  return failures;
}
