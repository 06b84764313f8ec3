#include <new>
#include <string>
#include "game/entry.h"
#include "game/globals.h"
#include "runtime/program_end.h"
#include "runtime/start.h"

// The program's entry point. The game never returns from program_entry: it ends by
// throwing ProgramEnd, which is caught here so that the runtime closes the window and
// sound cleanly.
int main(int argc, char** argv) {
  init_game_globals();
  try {
#ifdef ORBELQUIST_HANDHELD
    append_arguments_to_command_line(argc, argv);
    program_entry(0, 0, command_line.text.c_str(), 0);
#else
    // The system's start-up hands a windowed program its command line without the
    // program's own name, and the default show value.
    const std::string line = strip_program_name(quote_arguments(argc, argv));
    program_entry(0, 0, line.c_str(), 10);
#endif
  } catch (const ProgramEnd& end) {
    end_runtime();
    return report_program_end(end);
  } catch (const std::bad_alloc&) {
    end_runtime();
    return report_program_end(ProgramEnd{exit_out_of_memory});
  }
}
