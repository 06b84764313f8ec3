#pragma once
#include <dlfcn.h>

// ALSA as the tests reach it: the copy of the library SDL loads, by its name, with the few
// declarations they need.
namespace test_alsa {

using ErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);

inline void* library() {
  static void* const handle = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  return handle;
}

// The handler ALSA reports through at this moment.
inline ErrorHandler current_handler() { return *static_cast<ErrorHandler*>(dlsym(library(), "snd_lib_error")); }

// Asks ALSA for a sound device that no configuration names; ALSA answers through its
// handler, with or without a sound card.
inline void open_unknown_device() {
  using Open = int (*)(void** pcm, const char* name, int stream, int mode);
  using Close = int (*)(void* pcm);
  const auto open = reinterpret_cast<Open>(dlsym(library(), "snd_pcm_open"));
  const auto close = reinterpret_cast<Close>(dlsym(library(), "snd_pcm_close"));
  void* pcm = nullptr;
  constexpr int playback = 0;
  if (open(&pcm, "orbelquist-no-such-device", playback, 0) == 0) close(pcm);
}

}  // namespace test_alsa
