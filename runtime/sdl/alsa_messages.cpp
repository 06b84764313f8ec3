#include "runtime/sdl/alsa_messages.h"
#include <dlfcn.h>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

namespace {

// ALSA's error handler and the calls that set and find it, declared here: the game reaches
// the library SDL uses at run time and needs no development files for it.
using ErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);
using SetErrorHandler = int (*)(ErrorHandler handler);

struct Alsa {
  SetErrorHandler set_error_handler = nullptr;
  ErrorHandler* handler = nullptr;  // the handler ALSA reports through: its default one unless set
};

// The copy of the library SDL loads, by the same name. The handle stays open, so the library
// cannot go while it holds our handler.
const Alsa& alsa() {
  static const Alsa found = [] {
    Alsa library;
    void* handle = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!handle) return library;
    library.set_error_handler = reinterpret_cast<SetErrorHandler>(dlsym(handle, "snd_lib_error_set_handler"));
    library.handler = static_cast<ErrorHandler*>(dlsym(handle, "snd_lib_error"));
    if (!library.set_error_handler || !library.handler) library = {};
    return library;
  }();
  return found;
}

struct Message {
  std::string file;
  int line;
  std::string function;
  int err;
  std::string text;
};

// SDL's threads (the device hotplug thread among them) call the handler as well.
std::mutex lock;
bool holding = false;
std::vector<Message> held;
ErrorHandler alsa_own = nullptr;  // the handler ours stands in for

void print(const Message& message) {
  alsa_own(message.file.c_str(), message.line, message.function.c_str(), message.err, "%s", message.text.c_str());
}

__attribute__((format(printf, 5, 6))) void hold_message(const char* file, int line, const char* function, int err,
                                                        const char* fmt, ...) {
  std::va_list args;
  va_start(args, fmt);
  std::va_list measuring;
  va_copy(measuring, args);
  const int length = std::vsnprintf(nullptr, 0, fmt, measuring);
  va_end(measuring);
  std::string text(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
  if (length > 0) std::vsnprintf(text.data(), text.size() + 1, fmt, args);
  va_end(args);
  Message message{file, line, function, err, std::move(text)};
  const std::lock_guard guard(lock);
  // A thread that found our handler just before the holding ended prints as ALSA would.
  if (holding)
    held.push_back(std::move(message));
  else
    print(message);
}

// ALSA's own handler again; what was held is given back through it, in order, before any
// message that comes later.
void stop_holding(bool give_back) {
  const std::lock_guard guard(lock);
  if (!holding) return;
  alsa().set_error_handler(alsa_own);
  holding = false;
  if (give_back)
    for (const Message& message : held) print(message);
  held.clear();
}

}  // namespace

void hold_alsa_messages() {
  if (!alsa().set_error_handler) return;
  const std::lock_guard guard(lock);
  if (holding) return;
  alsa_own = *alsa().handler;
  holding = true;
  alsa().set_error_handler(hold_message);
}

void drop_alsa_messages() { stop_holding(false); }

void give_back_alsa_messages() { stop_holding(true); }
