#pragma once
#include <fcntl.h>
#include <unistd.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

// The targets hand each input to the game as a file, written into a folder of their own.
// The process stays in the folder it was started in: libFuzzer reads the paths it is
// given, and writes its logs, new corpus inputs and failing inputs, relative to it.

// The absolute path of that folder: made on first use, in memory when /dev/shm is there
// so that each input costs no disk write, and removed when the fuzzer ends.
inline const std::string& fuzz_folder() {
  struct Folder {
    std::string path;
    Folder() {
      namespace fs = std::filesystem;
      const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
      path = fs::absolute(base / ("orbelquist-fuzz-" + std::to_string(::getpid()))).string();
      fs::create_directories(path);
    }
    ~Folder() {
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    }
  };
  static const Folder folder;
  return folder.path;
}

// Writes the bytes as the named file in the fuzz folder; gives its full path.
inline std::string put_file(const char* name, const std::uint8_t* data, std::size_t size) {
  std::string path = fuzz_folder() + "/" + name;
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) std::abort();
  if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
  if (std::fclose(f) != 0) std::abort();
  return path;
}

// For the game's work on files it opens by their plain names ("Highscore.dat"): the fuzz
// folder is the working folder while the scope lasts, and the folder the process was in
// is the working folder again before libFuzzer goes on.
class InFuzzFolder {
 public:
  InFuzzFolder() : back_(::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (back_ < 0 || ::chdir(fuzz_folder().c_str()) != 0) std::abort();
  }
  ~InFuzzFolder() {
    if (::fchdir(back_) != 0) std::abort();
    ::close(back_);
  }
  InFuzzFolder(const InFuzzFolder&) = delete;
  InFuzzFolder& operator=(const InFuzzFolder&) = delete;

 private:
  int back_;
};

// A crash, a timeout or running out of memory inside an InFuzzFolder scope makes
// libFuzzer write the failing input relative to the fuzz folder, which goes with the
// fuzzer. Called from LLVMFuzzerInitialize, before libFuzzer reads its flags, this ties
// that place to the folder the fuzzer was started in: a relative -artifact_prefix= or
// -exact_artifact_path= is made absolute against it, and without an -artifact_prefix=
// the folder itself is given as one, which is where libFuzzer puts them by default.
inline void pin_artifacts(int* argc, char*** argv) {
  static std::vector<std::string> args;
  static std::vector<char*> pointers;
  args.assign(*argv, *argv + *argc);
  const std::string start = std::filesystem::current_path().string() + "/";
  constexpr std::string_view prefix = "-artifact_prefix=";
  constexpr std::string_view exact = "-exact_artifact_path=";
  bool prefix_given = false;
  for (std::size_t i = 1; i < args.size(); ++i) {
    std::string& arg = args[i];
    if (arg.starts_with(prefix)) {
      prefix_given = true;
      if (!arg.substr(prefix.size()).starts_with('/')) arg.insert(prefix.size(), start);
    } else if (arg.starts_with(exact) && arg.size() > exact.size() && arg[exact.size()] != '/') {
      arg.insert(exact.size(), start);  // an empty one is no exact path: the prefix applies
    }
  }
  if (!prefix_given) args.insert(args.begin() + 1, std::string(prefix) + start);
  pointers.clear();
  for (std::string& arg : args) pointers.push_back(arg.data());
  pointers.push_back(nullptr);
  *argc = static_cast<int>(args.size());
  *argv = pointers.data();
}
