// Share files in a browser: an export is written into the page's downloads
// folder, which the frame loop hands to the browser as a download; an
// import asks the page for an upload, which arrives a few frames later.
#include <system_error>

#include "platform/file_dialog.h"
#include "platform/web/page.h"

namespace lumora {

namespace fs = std::filesystem;

fs::path defaultBuildPath() {
  return fs::path(pageDownloadsFolder) / buildFileName;
}

FileChoice chooseShareFile(const ShareFileKind& kind, bool saving) {
  if (saving) {
    std::error_code ignored;
    fs::create_directories(pageDownloadsFolder, ignored);
    return {true, fs::path(pageDownloadsFolder) / kind.fileName};
  }
  // Nothing to open yet: the page's file picker answers later.
  const std::string extension(kind.extension);
  askPageForUpload(extension.c_str());
  return {true, {}};
}

}  // namespace lumora
