// The page's side of the frame loop, through the functions the page's
// script defines (web/shell.js): syncing, downloads, uploads, the exit.
#include "platform/web/page.h"

#include <emscripten/emscripten.h>

#include <cstdint>
#include <system_error>
#include <vector>

#include "platform/files.h"

namespace lumora {

namespace {

namespace fs = std::filesystem;

// The page's script is JavaScript, which the C++ formatter would mangle.
// clang-format off
// Whether the page has a copy into its store under way (then a new one waits).
EM_JS(int, pageSyncBusy, (), { return Module.lumoraSyncBusy ? 1 : 0; });
EM_JS(void, startPageSync, (), { Module.lumoraSync(); });
EM_JS(void, offerPageDownload, (const char* path), { Module.lumoraDownload(UTF8ToString(path)); });
EM_JS(void, askPageUpload, (const char* extension), { Module.lumoraAskUpload(UTF8ToString(extension)); });
// The uploaded file's path, written into `buffer`; 0 when none waits.
EM_JS(int, takePageUpload, (char* buffer, int size), {
  const path = Module.lumoraUploads.shift();
  if (!path) return 0;
  stringToUTF8(path, buffer, size);
  return 1;
});
EM_JS(void, pageExit, (int code), { Module.lumoraExit(code); });
EM_JS(void, resizeLikeThePage, (), { window.dispatchEvent(new Event('resize')); });

// clang-format on

uint64_t syncedWrites = 0;

}  // namespace

void keepPageFiles() {
  const uint64_t writes = finishedWrites();
  if (writes != syncedWrites && !pageSyncBusy()) {
    syncedWrites = writes;
    startPageSync();
  }
  std::error_code ec;
  std::vector<fs::path> written;
  for (fs::directory_iterator it(pageDownloadsFolder, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec) && it->path().extension() != ".tmp") written.push_back(it->path());
  for (const fs::path& file : written) {
    offerPageDownload(file.c_str());
    fs::remove(file, ec);
  }
}

std::optional<fs::path> takeUploadedFile() {
  char buffer[512];
  if (!takePageUpload(buffer, sizeof buffer)) return std::nullopt;
  return fs::path(buffer);
}

void askPageForUpload(const char* extension) {
  askPageUpload(extension);
}

void fitWindowToPage() {
  resizeLikeThePage();
}

void reportPageExit(int code) {
  pageExit(code);
}

}  // namespace lumora
