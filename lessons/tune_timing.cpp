#include "lessons/tune_timing.h"

#include <algorithm>
#include <cmath>

#include "frame/fatal_stop.h"

int32_t CurrentTupletSize = 0;

int32_t tupletDivisor(int32_t p) { return p >= 1 ? p : 2; }

double nextStartTime(StartTimeClock& clock, int32_t index, int32_t previousLength, int32_t tupletRole,
                     int32_t tupletSize) {
  if (index == 0) {
    clock = StartTimeClock {};
    CurrentTupletSize = tupletSize;
    clock.previousRole = tupletRole;
    return 0.0;
  }
  if (clock.previousRole != 0) clock.tupletLengths += previousLength;
  clock.previousRole = tupletRole;
  if (tupletRole == 0 || tupletRole == 1) {
    if (clock.afterTuplet) {
      clock.afterTuplet = false;
      // Never before the tuplet's last note, whatever the rounding of the sums.
      clock.time = std::max(clock.time, clock.tupletStart + 2.0 * static_cast<double>(clock.tupletLengths) /
                                                                tupletDivisor(CurrentTupletSize));
    } else {
      clock.time += previousLength;
    }
    if (tupletRole == 1) {
      CurrentTupletSize = tupletSize;
      clock.tupletStart = clock.time;
      clock.tupletLengths = 0;
    }
  } else {
    clock.time += 2.0 * previousLength / tupletDivisor(CurrentTupletSize);
    if (tupletRole == 3) clock.afterTuplet = true;
  }
  return clock.time;
}

char beatCountLabel(int64_t beatNumber) {
  const int64_t count = beatNumber + 1;
  return static_cast<char>('0' + (count % 10 + 10) % 10);
}

namespace {

AbcNote& noteAt(AbcNoteTable& notes, int32_t index) { return notes[static_cast<size_t>(index)]; }

// Tie marks: an arc between two notes of the same pitch is a tie.
void markTie(AbcNoteTable& notes, int32_t i) {
  AbcNote& note = noteAt(notes, i);
  if ((note.ArcRole == 1 || note.ArcRole == 2) && i + 1 < AbcNoteTableSize &&
      noteAt(notes, i + 1).Pitch == note.Pitch) {
    note.TieMark = note.ArcRole == 1 ? 1 : 2;
  }
  if (note.ArcRole == 3 && i > 0 && noteAt(notes, i - 1).Pitch == note.Pitch) note.TieMark = 3;
}

// Beam roles of notes of a 16th and shorter: 2 first, 4/5/6 inside, 8 last.
void refineShortBeam(AbcNoteTable& notes, int32_t i) {
  AbcNote& note = noteAt(notes, i);
  if (note.Length > 4) return;
  if (note.BeamRole == 1) {
    note.BeamRole = 2;
  } else if (note.BeamRole == 3) {
    const bool previousShort = i > 0 && noteAt(notes, i - 1).Length <= 4;
    const bool nextShort = i + 1 < AbcNoteTableSize && noteAt(notes, i + 1).Length <= 4;
    note.BeamRole = previousShort ? (nextShort ? 5 : 4) : 6;
  } else if (note.BeamRole == 7) {
    note.BeamRole = 8;
  }
}

// The notes before the first bar line, measured against one bar: the time they take is where the
// first note after the bar line starts.
int32_t pickupOf(const AbcNoteTable& notes, int32_t count, int32_t meterNumerator, int32_t meterDenominator) {
  int64_t sum = 0;
  for (int32_t i = 0; i <= count; ++i) {
    const AbcNote& note = notes[static_cast<size_t>(i)];
    if (note.BarKind != 0) {
      sum = std::llrint(note.StartTime);
      break;
    }
  }
  const int64_t bar = static_cast<int64_t>(64 / meterDenominator) * meterNumerator;
  return sum != 0 && sum < bar ? static_cast<int32_t>(bar - sum) : 0;
}

// The counting grid of the tune.
struct BeatGrid {
  AbcNoteTable& notes;
  BeatEventTable& beats;
  const std::string& fileName;
  int64_t numerator;
  int64_t beat;  // grid steps of a beat, a half beat and a quarter beat
  int64_t half;
  int64_t quarter;
  int64_t pickup;
  int32_t lastIndex;     // the end record
  int64_t s = 0;         // grid position
  double endTime = 0.0;  // exact end of the previous note
  int32_t j = 0;         // event index

  BeatEvent& event(int32_t index) {
    if (index >= BeatEventTableSize) stopProgramForFile(0, 3508, fileName);
    return beats[static_cast<size_t>(index)];
  }

  // A fresh event of note i.
  void prepare(int32_t index, int32_t i, uint8_t inTuplet) {
    BeatEvent& e = event(index);
    e = BeatEvent {};
    e.Note = i;
    e.InTuplet = inTuplet;
  }

  // Kind, label and time of an ordinary event at the grid position. A note's first event takes
  // its beat number from the exact end of the previous note.
  void count(BeatEvent& e, bool firstOfNote) const {
    const int64_t q = s + pickup;
    const int64_t beatOf = q / beat % numerator;
    if (q % beat == 0) {
      const int64_t n = firstOfNote ? std::llrint(endTime + static_cast<double>(pickup)) : q;
      e.Kind = 1;
      e.BeatNumber = static_cast<int32_t>(n / beat % numerator);
      e.Label = beatCountLabel(e.BeatNumber);
    } else if (q % half == 0) {
      e.Kind = 2;
      e.Label = '+';
      e.BeatNumber = static_cast<int32_t>(beatOf);
    } else {
      const int64_t r = (q / quarter + 1) / 2;
      e.Kind = r % 2 == 1 ? 3 : 4;
      e.Label = r % 2 == 1 ? 'e' : 'a';
      e.BeatNumber = static_cast<int32_t>(beatOf);
    }
    e.Time = static_cast<double>(s);
  }

  void addNote(int32_t i) {
    AbcNote& note = noteAt(notes, i);
    note.FirstBeatEvent = j;
    if (j == 0) prepare(0, i, 0);
    BeatEvent& first = event(j);
    first.Note = i;
    first.SoundingOnset = note.TieMark == 0 || note.TieMark == 1 ? 1 : 0;
    first.BarSpaceTotal = note.BarSpaceTotal;
    const bool innerTupletNote = note.TupletRole == 2 || note.TupletRole == 3;
    if (innerTupletNote) {
      // The later notes of a tuplet fall between the grid positions: their event stands where
      // they start, and never before an event counted earlier (a tuplet that starts less than a
      // grid step after a shorter note). One that starts on the grid takes that position's place.
      first.InTuplet = 1;
      first.Kind = note.TupletRole == 2 ? 5 : 6;
      first.Label = note.TupletRole == 2 ? 't' : 'l';
      first.Time = j > 0 ? std::max(note.StartTime, event(j - 1).Time) : note.StartTime;
      if (static_cast<double>(s) == note.StartTime) s += quarter;
    } else {
      first.InTuplet = note.TupletRole == 1 ? 1 : 0;
      count(first, true);
      s += quarter;
    }
    const int32_t firstIndex = j;
    ++j;

    // The exact end of the note: where the next one starts.
    endTime = i < lastIndex ? noteAt(notes, i + 1).StartTime : note.StartTime + static_cast<double>(note.Length);

    prepare(j, i, event(j - 1).InTuplet);
    while (static_cast<double>(s) < endTime) {
      BeatEvent& e = event(j);
      count(e, false);
      e.BarSpaceTotal = note.BarSpaceTotal;
      e.BarFlag = 0;
      s += quarter;
      ++j;
      prepare(j, i, event(j - 1).InTuplet);
    }

    BeatEvent& onset = event(firstIndex);
    onset.BarFlag = note.BarKind != 0 ? 1 : 0;
    onset.BarSpace = note.BarKind != 0 ? note.BarSpace : 0;
    if (onset.SoundingOnset) note.CountLabel = onset.Label;
  }
};

int64_t roundedStep(double step) { return static_cast<int64_t>(std::nearbyint(step)); }

}  // namespace

void completeAbcTune(AbcNoteTable& notes, int32_t count, int32_t meterNumerator, int32_t meterDenominator,
                     int32_t& pickup, BeatEventTable* beats, int32_t* beatCount, const std::string& fileName) {
  // The meter must give a bar length, and for the tune a grid step of at least one 64th and a
  // beat number.
  const bool meterCounts =
      beats ? meterNumerator >= 1 && meterDenominator >= 1 && meterDenominator < 32 : meterDenominator >= 1;
  if (!meterCounts) stopProgramForFile(0, 3511, fileName);

  AbcNote& end = noteAt(notes, count);
  resetAbcNote(end);
  end.BarSpaceTotal = count > 0 ? noteAt(notes, count - 1).BarSpaceTotal : 0;

  StartTimeClock timing;
  for (int32_t i = 0; i <= count; ++i) {
    markTie(notes, i);
    refineShortBeam(notes, i);
    const int32_t p = noteAt(notes, i).TupletSize;
    if (p != 0) {
      const int32_t last = i + p - 1;
      if (last >= count) stopProgramForFile(0, 3510, fileName);  // the end record is no note
      for (int32_t m = i; m <= last; ++m) noteAt(notes, m).TupletRole = m == i ? 1 : (m == last ? 3 : 2);
    }
    AbcNote& note = noteAt(notes, i);
    note.StartTime =
        nextStartTime(timing, i, i > 0 ? noteAt(notes, i - 1).Length : 0, note.TupletRole, note.TupletSize);
  }

  pickup = pickupOf(notes, count, meterNumerator, meterDenominator);

  if (!beats) return;
  BeatGrid grid {notes,
                 *beats,
                 fileName,
                 meterNumerator,
                 roundedStep(64.0 / meterDenominator),
                 roundedStep(32.0 / meterDenominator),
                 roundedStep(16.0 / meterDenominator),
                 pickup,
                 count};
  for (int32_t i = 0; i <= count; ++i) grid.addNote(i);
  *beatCount = grid.j;
}
