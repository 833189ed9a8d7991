/*
 * Turns a float sound into file bytes. encodeWave scales and clips the samples through toPcm16
 * into a mono 16-bit RIFF/WAVE file. encodeOggVorbis runs libvorbis over the floats and collects
 * the Ogg pages in memory. Both writers pass non-empty results to writeFileIfChanged;
 * writeSoundFile chooses WAVE only for a ".wav" ending.
 */
#include "media/sound_files.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vorbis/vorbisenc.h>

#include "media/output_files.h"

namespace {

void putLe(std::vector<uint8_t>& bytes, uint32_t value, int32_t size) {
  for (int32_t i = 0; i < size; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void putTag(std::vector<uint8_t>& bytes, const char* tag) {
  for (int32_t i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(tag[i]));
}

// 32-bit FNV-1a of the name, with the top bit cleared so the value stays non-negative when cast to
// int for the stream serial.
uint32_t nameHash(const std::string& name) {
  uint32_t hash = 2166136261u;
  for (char c : name) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
  return hash & 0x7fffffffu;
}

void appendPage(std::vector<uint8_t>& bytes, const ogg_page& page) {
  bytes.insert(bytes.end(), page.header, page.header + page.header_len);
  bytes.insert(bytes.end(), page.body, page.body + page.body_len);
}

}  // namespace

std::vector<int16_t> toPcm16(const Sound& sound) {
  std::vector<int16_t> pcm(sound.size());
  for (size_t i = 0; i < sound.size(); ++i)
    pcm[i] = static_cast<int16_t>(std::clamp(std::lrint(sound[i] * 32767.0), -32768L, 32767L));
  return pcm;
}

std::vector<uint8_t> encodeWave(const Sound& sound) {
  const std::vector<int16_t> pcm = toPcm16(sound);
  const uint32_t dataBytes = static_cast<uint32_t>(pcm.size() * 2);
  std::vector<uint8_t> bytes;
  putTag(bytes, "RIFF");
  // The RIFF size counts all bytes after it: "WAVE", the 24-byte format chunk and the 8-byte data
  // header make 36, plus the samples.
  putLe(bytes, 36 + dataBytes, 4);
  putTag(bytes, "WAVE");
  putTag(bytes, "fmt ");
  putLe(bytes, 16, 4);
  putLe(bytes, 1, 2);  // PCM
  putLe(bytes, 1, 2);  // mono
  putLe(bytes, MediaSampleRate, 4);
  // One 16-bit channel: 88,200 bytes per second and a block align of 2 bytes per frame.
  putLe(bytes, MediaSampleRate * 2, 4);
  putLe(bytes, 2, 2);
  putLe(bytes, 16, 2);
  putTag(bytes, "data");
  putLe(bytes, dataBytes, 4);
  for (int16_t sample : pcm) putLe(bytes, static_cast<uint16_t>(sample), 2);
  return bytes;
}

std::vector<uint8_t> encodeOggVorbis(const Sound& sound, const std::string& name, float quality, int32_t rate) {
  vorbis_info info;
  vorbis_info_init(&info);
  // At this point only info has been initialized, so only it is cleared before the empty result.
  if (vorbis_encode_init_vbr(&info, 1, rate, quality) != 0) {
    vorbis_info_clear(&info);
    return {};
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, static_cast<int>(nameHash(name)));

  std::vector<uint8_t> bytes;
  ogg_packet header, headerComment, headerCode;
  vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &headerComment);
  ogg_stream_packetin(&stream, &headerCode);
  ogg_page page;
  while (ogg_stream_flush(&stream, &page) != 0) appendPage(bytes, page);

  // Feed the samples in chunks, then signal the end; drain every packet as it is ready.
  const size_t chunk = 4096;
  size_t position = 0;
  bool ended = false;
  while (!ended) {
    const size_t count = std::min(chunk, sound.size() - position);
    // Once every sample has been fed, writing 0 tells the encoder that input has ended, so it
    // emits the last blocks and an end-of-stream page.
    if (count == 0) {
      vorbis_analysis_wrote(&dsp, 0);
    } else {
      float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
      // Mono, so only channel 0 of the analysis buffer is filled.
      std::memcpy(buffer[0], sound.data() + position, count * sizeof(float));
      vorbis_analysis_wrote(&dsp, static_cast<int>(count));
      position += count;
    }
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) {
          appendPage(bytes, page);
          if (ogg_page_eos(&page) != 0) ended = true;
        }
      }
    }
    // After end of input has been signalled and no page carried the end-of-stream flag, the
    // remaining pages are flushed and the loop stops.
    if (count == 0 && !ended) {
      while (ogg_stream_flush(&stream, &page) != 0) appendPage(bytes, page);
      ended = true;
    }
  }
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return bytes;
}

bool writeSoundFile(const std::string& path, const Sound& sound) {
  // Any other path, ".ogg" or none, is encoded as Ogg Vorbis.
  const bool wave = path.size() > 4 && path.compare(path.size() - 4, 4, ".wav") == 0;
  // With no slash, find_last_of returns npos and npos + 1 wraps to 0, so the whole path becomes
  // the name.
  const std::string name = path.substr(path.find_last_of('/') + 1);
  const std::vector<uint8_t> bytes = wave ? encodeWave(sound) : encodeOggVorbis(sound, name);
  return !bytes.empty() && writeFileIfChanged(path, bytes);
}

bool writeOggFileAtRate(const std::string& path, const Sound& sound, int32_t rate, float quality) {
  const std::string name = path.substr(path.find_last_of('/') + 1);
  const std::vector<uint8_t> bytes = encodeOggVorbis(sound, name, quality, rate);
  return !bytes.empty() && writeFileIfChanged(path, bytes);
}
