// Test helper: a fresh folder under the system's temporary folder, removed with everything in it
// (read-only parts included) when the helper goes away.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace platform::testing {

// Owns one directory on disk from construction to destruction, with static helpers that read and
// write whole files as raw bytes. An empty path means the directory could not be created, and the
// destructor then does nothing. Copying is deleted because two owners would remove the same
// directory.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp fills in the X characters in place, so it needs this writable buffer; path_ is
        // set only on success.
        std::string pattern = (std::filesystem::temp_directory_path() / "breachpoint-test-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempFolder() {
        if (path_.empty()) return;
        std::error_code ec;
        // Each subfolder gets owner rights while the iterator stands on it, before increment(ec)
        // descends into it; without them a locked subfolder could be neither listed nor emptied.
        for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            if (it->is_directory(ec)) std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                                                   std::filesystem::perm_options::add, ec);
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    // The path of `name` inside the folder.
    std::string file(const std::string& name) const { return (std::filesystem::path(path_) / name).string(); }

    static std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void write(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }

private:
    std::string path_;
};

}  // namespace platform::testing
