// What the browser build's frame loop does for its page each frame: the
// files it keeps go to the browser's lasting store, the share files it
// wrote go to the player's downloads, a file the player uploaded comes in,
// and the last frame tells the page the exit code.
#pragma once

#include <filesystem>
#include <optional>

namespace lumora {

// The folders of the page's files: saves (lasting), shares out and in.
inline constexpr const char* pageSavesFolder = "/saves";
inline constexpr const char* pageDownloadsFolder = "/share/out";
inline constexpr const char* pageUploadsFolder = "/share/in";

// Copies the saves into the browser's store when a write finished since the
// last copy (one copy at a time), and offers every file in the downloads
// folder as a download, then removes it.
void keepPageFiles();

// The file the player uploaded since the last call, if any, in the uploads folder.
std::optional<std::filesystem::path> takeUploadedFile();

// Asks the page for a file of the given extension; it arrives through takeUploadedFile.
void askPageForUpload(const char* extension);

// Sizes the window to the page, as the page's own resizes do later.
void fitWindowToPage();

// The game ended with `code`: the page shows that it did and reports it.
void reportPageExit(int code);

}  // namespace lumora
