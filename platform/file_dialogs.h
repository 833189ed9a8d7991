#pragma once
// The desktop's file dialogs: one open dialog and two save dialogs, shown by `zenity`. zenity is
// started directly with an argument vector (never through a shell) and the chosen path is read
// from its standard output. The dialogs are modal: the caller waits until the user closes them.
// Cancel, a failed or missing zenity, or a choice that does not meet the dialog's rule gives an
// empty path.

#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct FileFilter {
  std::string description;  // "wav files (*.wav)"
  std::string pattern;      // "*.wav"
};

struct FileDialogRequest {
  bool save = false;  // a save dialog (else an open dialog)
  std::string title;
  std::vector<FileFilter> filters;  // the first one is selected
  std::string initialFolder;        // where the dialog starts; empty: zenity's own choice
  std::string fileName;             // a file name given in advance (save dialogs)
};

// The longest path a dialog returns; a longer choice counts as a failed dialog.
inline constexpr size_t FileDialogPathCapacity = 255;

// The argument vector zenity is started with, the program name first.
std::vector<std::string> zenityArguments(const FileDialogRequest& request);

// Whether a chosen path meets the dialog's rule: an open dialog needs an existing file, a save
// dialog an existing folder to save into (the file itself may be new). The path must be absolute
// and at most 255 characters long.
bool acceptableChoice(const FileDialogRequest& request, const std::string& path);

// Shows the dialog and returns the chosen path, or empty.
std::string runFileDialog(const FileDialogRequest& request);

// The statistics import's open dialog, "Choose TimeLineStatistics-File to import", starting in
// the documents folder and listing the statistics files (*.txt, as the export writes them) first.
std::string chooseImportFile();

// The recording export's save dialog, "Save Recording as .wav", with the name "soundout.wav" in
// the given folder.
std::string chooseRecordingFile(const std::string& folder);

// A general save dialog: the title, the default name in the given folder, and the filters
// filterDescription for "*." + extension (three characters) and "All files (*.*)".
std::string chooseSaveFile(const std::string& folder, const std::string& defaultName, std::string_view extension,
                           const std::string& title, const std::string& filterDescription);

}  // namespace platform
