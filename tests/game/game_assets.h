#pragma once
#include <filesystem>

// Copies the game's asset files into the working folder, as the build puts them beside
// the program. Tests that run the real set-up call it first.
inline void copy_game_assets_here() {
  namespace fs = std::filesystem;
  for (const auto& entry : fs::directory_iterator(ASSETS_DIR)) {
    if (entry.is_regular_file())
      fs::copy_file(entry.path(), fs::current_path() / entry.path().filename(),
                    fs::copy_options::overwrite_existing);
  }
}
