// The page's side of the browser build as the game sees it: the lock that
// keeps one tab of the game, the saves written through to the browser's
// storage, and notices shown over the page (web/page.js does the browser's
// part of each).
#include <emscripten.h>

#include <cstdio>

#include "platform/sdl/sdl_backend.h"
#include "platform/web/web_backend.h"

namespace purlo::web {
namespace {

EM_JS(int, pageHoldsLock, (), { return Module.purloPage && Module.purloPage.holdsLock() ? 1 : 0; });

// Hands the file's bytes to the page, which puts them in the browser's
// storage in a transaction started now; 0 when the page has no storage.
EM_JS(int, pageStoreFile, (const char* path, const std::uint8_t* bytes, int size), {
    if (!Module.purloPage) return 0;
    return Module.purloPage.storeFile(UTF8ToString(path), HEAPU8.slice(bytes, bytes + size)) ? 1
                                                                                             : 0;
});
EM_JS(void, pageRemoveFile, (const char* path), {
    if (Module.purloPage) Module.purloPage.removeFile(UTF8ToString(path));
});
EM_JS(void, pageNotice, (const char* text), {
    if (Module.purloPage) Module.purloPage.notice(UTF8ToString(text));
});

bool underSaveRoot(const std::string& path) {
    const std::string root = std::string(kSaveRoot) + "/";
    return path.compare(0, root.size(), root) == 0;
}

class BrowserMirror : public StorageMirror {
  public:
    bool written(const std::string& path, const std::vector<std::uint8_t>& bytes,
                 std::string& why) override {
        if (!underSaveRoot(path)) return true;
        if (pageStoreFile(path.c_str(), bytes.data(), static_cast<int>(bytes.size()))) return true;
        why = "the browser does not keep this page's files (its storage is off or full)";
        return false;
    }
    void removed(const std::string& path) override {
        if (underSaveRoot(path)) pageRemoveFile(path.c_str());
    }
};

}  // namespace

bool holdsLock() {
    return pageHoldsLock() != 0;
}

void mirrorSavesToBrowser() {
    static BrowserMirror mirror;
    setStorageMirror(&mirror);
}

void showNotice(const std::string& text) {
    std::fprintf(stderr, "purlo: %s\n", text.c_str());
    pageNotice(text.c_str());
}

}  // namespace purlo::web

namespace purlo::sdl {

// The page's storage folder stands where the desktop's private folder does.
std::string prefPath(std::string* /*why*/) {
    return web::kSaveRoot;
}

bool showMessage(const std::string& /*title*/, const std::string& text) {
    web::showNotice(text);
    return true;
}

}  // namespace purlo::sdl
