// The saved-progress commands of the command line: print the saved progress, or delete it.
#pragma once

#include <cstdio>
#include <string>

#include "app/Options.h"
#include "platform/services/PreferenceStore.h"

namespace app {

// The store file of a run: --save-file, else the file in the user's data folder (empty when the
// user has no home folder).
std::string progressFilePath(const Options& options);

// One line of --print-progress: key, type and value separated by tabs, with tab, newline,
// carriage return and backslash in keys and strings written as \t \n \r \\.
std::string formatProgressLine(const std::string& key, const platform::PrefValue& value);

// --print-progress: reads the file without changing it and prints every value, sorted by key.
// Returns the exit status: 0, or 1 when the file cannot be read.
int printProgress(platform::World& world, const std::string& path, std::FILE* out);

// --reset-progress: without `confirmed` says what would be deleted and returns 1; with it deletes
// every saved value and returns 0 (1 when the file cannot be written).
int resetProgress(platform::World& world, const std::string& path, bool confirmed, std::FILE* out);

}  // namespace app
