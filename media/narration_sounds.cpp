#include "media/narration_sounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>
#include <vector>

#include "intro/narration_plan.h"
#include "media/sample_sounds.h"
#include "media/speech.h"

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr int32_t SamplesPerTick = intro::NarrationSamplesPerTick;

// A stretch of the clip to be spoken: its text and its place in clip ticks.
struct Piece {
  std::string text;
  int32_t from;
  int32_t to;
};

std::vector<Piece> piecesOf(const intro::NarratedClip& clip) {
  std::vector<Piece> pieces;
  const int32_t shift = clip.startTick - clip.lipBase;  // the segments count from the lip-sync base
  const int32_t end = intro::spokenTicks(clip);
  for (int32_t i = 0; i < clip.segmentCount; ++i) {
    const intro::NarrationSegment& segment = clip.segments[static_cast<size_t>(i)];
    const int32_t from = std::max(0, segment.from - shift);
    const int32_t to = std::min(end, segment.to - shift);
    if (!pieces.empty() && from < pieces.back().to) {
      // Overlapping segments are spoken as one stretch.
      pieces.back().to = std::max(pieces.back().to, to);
      if (segment.text[0] != '\0') pieces.back().text += std::string(" ") + segment.text;
      continue;
    }
    if (to > from) pieces.push_back({segment.text, from, to});
  }
  return pieces;
}

constexpr float VoiceThreshold = 0.004f;

// Splits the speech of several pieces said with long breaks between them at those breaks.
std::vector<Sound> splitAtBreaks(const Sound& sound, int32_t rate) {
  std::vector<Sound> parts;
  const size_t gap = static_cast<size_t>(0.9 * rate);
  size_t start = sound.size(), last = 0, quiet = 0;
  for (size_t n = 0; n < sound.size(); ++n) {
    if (std::abs(sound[n]) >= VoiceThreshold) {
      if (start == sound.size()) {
        start = n;
      } else if (quiet > gap) {
        parts.emplace_back(sound.begin() + static_cast<std::ptrdiff_t>(start),
                           sound.begin() + static_cast<std::ptrdiff_t>(last + 1));
        start = n;
      }
      last = n;
      quiet = 0;
    } else {
      ++quiet;
    }
  }
  if (start < sound.size())
    parts.emplace_back(sound.begin() + static_cast<std::ptrdiff_t>(start),
                       sound.begin() + static_cast<std::ptrdiff_t>(last + 1));
  return parts;
}

std::string escapedForSsml(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '&')
      out += " and ";
    else if (c == '<' || c == '>')
      out += ' ';
    else
      out += c;
  }
  return out;
}

// The SSML of one clip: its pieces at its rate, with long breaks between them.
std::string clipSsml(const std::vector<Piece>& pieces, int32_t wordsPerMinute) {
  // Four per cent above the plan's rate: the rate of a prosody element speaks a little slower than the
  // same rate given to the program.
  std::string text = "<prosody rate=\"" + std::to_string(wordsPerMinute * 104 / mascotVoice().wordsPerMinute) + "%\">";
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) text += " <break time=\"1500ms\"/> ";
    text += escapedForSsml(pieces[i].text);
  }
  return text + "</prosody>";
}

// The clips are spoken in a few batches, one espeak-ng run each: starting the program costs far
// more than speaking. Clip c belongs to batch c mod NarrationBatches; a batch's clips are parted
// by breaks of 4 s, their pieces by breaks of 1.5 s.
constexpr int32_t NarrationBatches = 4;

struct BatchSpeech {
  std::once_flag spoken;
  std::vector<std::vector<Sound>> clips;  // by position in the batch: the speech of each piece
};

std::array<BatchSpeech, NarrationBatches> Batches;

void speakBatch(int32_t batch, BatchSpeech& speech) {
  std::string text = "<speak>";
  int32_t count = 0;
  for (int32_t clip = intro::FirstNarratedClip + batch; clip <= intro::LastNarratedClip; clip += NarrationBatches) {
    const intro::NarratedClip& planned = intro::narratedClip(clip);
    if (count++ > 0) text += " <break time=\"4s\"/> ";
    text += clipSsml(piecesOf(planned), planned.wordsPerMinute);
  }
  text += "</speak>";
  int32_t rate = 0;
  const Sound sound = speakUntrimmed(text, mascotVoice(), true, rate);
  if (rate != intro::NarrationSampleRate) return;
  // Parts of the speech between silences of 0.9 s or more; a silence beyond 2.5 s ends a clip.
  const size_t pieceGap = static_cast<size_t>(0.9 * rate), clipGap = static_cast<size_t>(2.5 * rate);
  std::vector<Sound> pieces;
  size_t start = sound.size(), last = 0, quiet = 0;
  auto closePiece = [&] {
    pieces.emplace_back(sound.begin() + static_cast<std::ptrdiff_t>(start),
                        sound.begin() + static_cast<std::ptrdiff_t>(last + 1));
  };
  for (size_t n = 0; n < sound.size(); ++n) {
    if (std::abs(sound[n]) < VoiceThreshold) {
      ++quiet;
      continue;
    }
    if (start == sound.size()) {
      start = n;
    } else if (quiet > pieceGap) {
      closePiece();
      if (quiet > clipGap) {
        speech.clips.push_back(std::move(pieces));
        pieces.clear();
      }
      start = n;
    }
    last = n;
    quiet = 0;
  }
  if (start < sound.size()) {
    closePiece();
    speech.clips.push_back(std::move(pieces));
  }
  if (static_cast<int32_t>(speech.clips.size()) != count) speech.clips.clear();
}

// The speech of each piece of a clip from its batch; empty when the batch did not part as planned.
std::vector<Sound> batchSpeechOf(int32_t clip, size_t pieceCount) {
  const int32_t batch = (clip - intro::FirstNarratedClip) % NarrationBatches;
  BatchSpeech& speech = Batches[static_cast<size_t>(batch)];
  std::call_once(speech.spoken, [&] { speakBatch(batch, speech); });
  const size_t position = static_cast<size_t>((clip - intro::FirstNarratedClip) / NarrationBatches);
  if (position >= speech.clips.size() || speech.clips[position].size() != pieceCount) return {};
  return speech.clips[position];
}

// The speech of each piece at the clip's rate, at NarrationSampleRate, by one espeak-ng run.
std::vector<Sound> speakPieces(const std::vector<Piece>& pieces, int32_t wordsPerMinute) {
  SpeechVoice voice = mascotVoice();
  voice.wordsPerMinute = wordsPerMinute;
  std::string text;
  for (const Piece& piece : pieces) {
    if (!text.empty()) text += " <break time=\"1500ms\"/> ";
    text += escapedForSsml(piece.text);
  }
  int32_t rate = 0;
  std::vector<Sound> parts = splitAtBreaks(speakUntrimmed(text, voice, true, rate), rate);
  if (rate == intro::NarrationSampleRate && parts.size() == pieces.size()) return parts;
  // A piece with a pause of its own: each piece said alone.
  parts.clear();
  for (const Piece& piece : pieces) {
    const Sound sound = speakUntrimmed(piece.text, voice, false, rate);
    if (rate != intro::NarrationSampleRate) return {};
    std::vector<Sound> alone = splitAtBreaks(sound, rate);
    Sound joined;
    if (!alone.empty()) {
      // Inner pauses stay: the piece from its first to its last voiced sample.
      const auto first =
          std::find_if(sound.begin(), sound.end(), [](float v) { return std::abs(v) >= VoiceThreshold; });
      const auto last =
          std::find_if(sound.rbegin(), sound.rend(), [](float v) { return std::abs(v) >= VoiceThreshold; });
      joined.assign(first, last.base());
    }
    parts.push_back(joined);
  }
  return parts;
}

// The speech fitted into `length` samples: played faster without a change of pitch when longer.
Sound fitted(Sound speech, size_t length) {
  for (int32_t attempt = 0; attempt < 4 && speech.size() > length; ++attempt) {
    const double factor =
        static_cast<double>(speech.size()) / static_cast<double>(length) * (1.0 + 0.01 * (attempt + 1));
    Sound faster = changeTempo(speech, intro::NarrationSampleRate, factor);
    if (faster.empty()) break;
    speech = std::move(faster);
  }
  return speech;
}

// A short fade at both ends of a piece, so that no cut clicks.
void fadeEnds(Sound& sound) {
  const size_t fade = std::min<size_t>(64, sound.size() / 2);
  for (size_t i = 0; i < fade; ++i) {
    const float gain = static_cast<float>(i) / static_cast<float>(fade);
    sound[i] *= gain;
    sound[sound.size() - 1 - i] *= gain;
  }
}

}  // namespace

Sound makeNarrationClip(int32_t clipNumber) {
  const intro::NarratedClip& clip = intro::narratedClip(clipNumber);
  const std::vector<Piece> pieces = piecesOf(clip);
  std::vector<Sound> speech = batchSpeechOf(clipNumber, pieces.size());
  if (speech.empty()) speech = speakPieces(pieces, clip.wordsPerMinute);
  if (speech.size() != pieces.size()) return {};
  Sound out(static_cast<size_t>(pieces.back().to) * SamplesPerTick, 0.0f);
  for (size_t i = 0; i < pieces.size(); ++i) {
    const size_t start = static_cast<size_t>(pieces[i].from) * SamplesPerTick;
    const size_t length = static_cast<size_t>(pieces[i].to - pieces[i].from) * SamplesPerTick;
    Sound piece = fitted(speech[i], length);
    if (piece.empty()) return {};
    // Never cut: a piece that tempo could not bring down to its segment (it does not happen with the
    // plan's rates) makes the clip fail.
    if (piece.size() > length) return {};
    fadeEnds(piece);
    std::copy(piece.begin(), piece.end(), out.begin() + static_cast<std::ptrdiff_t>(start));
  }
  return out;
}

bool writeNarrationClip(const std::string& path, int32_t clip) {
  const Sound sound = makeNarrationClip(clip);
  return !sound.empty() && writeOggFileAtRate(path, sound, intro::NarrationSampleRate, 0.1f);
}

Sound makeMouseClick() {
  // Two short clicks, a press and a release, 60 ms apart.
  Sound sound(static_cast<size_t>(0.12 * MediaSampleRate), 0.0f);
  for (int32_t click = 0; click < 2; ++click) {
    const size_t start = static_cast<size_t>((0.005 + 0.06 * click) * MediaSampleRate);
    for (size_t n = 0; n < static_cast<size_t>(0.012 * MediaSampleRate); ++n) {
      const double t = static_cast<double>(n) / MediaSampleRate;
      const double envelope = std::exp(-t * 900.0);
      sound[start + n] += static_cast<float>((click == 0 ? 0.7 : 0.45) * envelope *
                                             (std::sin(2 * Pi * 2400 * t) + 0.5 * std::sin(2 * Pi * 5100 * t)));
    }
  }
  return sound;
}

Sound makeQuestioningHum() {
  // A hummed "hmm?": a voiced tone whose pitch dips and then rises at the end.
  const double seconds = 0.9;
  Sound sound(static_cast<size_t>(seconds * MediaSampleRate), 0.0f);
  double phase = 0;
  for (size_t n = 0; n < sound.size(); ++n) {
    const double t = static_cast<double>(n) / MediaSampleRate;
    const double pitch = t < 0.5 ? 260 - 30 * t : 245 + 260 * (t - 0.5) * (t - 0.5) * 4;
    phase += 2 * Pi * pitch / MediaSampleRate;
    const double envelope = std::min(1.0, t / 0.05) * std::min(1.0, (seconds - t) / 0.1);
    double value = 0;
    for (int32_t k = 1; k <= 6; ++k) value += std::sin(k * phase) / (k * k);
    sound[n] = static_cast<float>(0.35 * envelope * value);
  }
  return sound;
}

Sound makeJollyGoodFellow() {
  // "For he's a jolly good fellow" in 6/8, in C major: note indices from A1 (C4 = 27), lengths in
  // eighth notes at 180 eighths per minute.
  constexpr int32_t C4 = 27, D4 = 29, E4 = 31, F4 = 32, G4 = 34, A4 = 36;
  const MelodyNote tune[] {
      {C4, 1}, {E4, 2}, {E4, 1}, {E4, 2}, {D4, 1}, {E4, 2}, {F4, 1}, {E4, 3}, {D4, 2}, {D4, 1}, {D4, 2},
      {C4, 1}, {D4, 2}, {E4, 1}, {C4, 3}, {C4, 2}, {D4, 1}, {E4, 2}, {E4, 1}, {E4, 2}, {D4, 1}, {E4, 2},
      {F4, 1}, {A4, 3}, {A4, 2}, {G4, 1}, {G4, 2}, {F4, 1}, {F4, 2}, {D4, 1}, {C4, 6}, {-1, 2},
  };
  return playMelody(tune, static_cast<int32_t>(sizeof tune / sizeof tune[0]), 180);
}
