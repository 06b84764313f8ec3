#pragma once
#include <cstdio>
#include <string>

// The tests' hands on the X server: xdotool and the like, run as commands.

// What a command printed on its standard output.
inline std::string output_of(const std::string& command) {
  std::string out;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
      out.append(buffer, n);
    ::pclose(pipe);
  }
  return out;
}

// The X id of the window with this caption, or an empty string.
inline std::string window_with_caption(const std::string& caption) {
  const std::string id = output_of("xdotool search --name '^" + caption + "$'");
  return id.substr(0, id.find('\n'));
}

// What xdotool says of the window's geometry after LABEL, up to the next blank or line.
inline std::string x_window_geometry(const std::string& id, const std::string& label) {
  const std::string out = output_of("xdotool getwindowgeometry " + id);
  const std::size_t at = out.find(label);
  if (at == std::string::npos) return {};
  const std::size_t start = at + label.size();
  return out.substr(start, out.find_first_of(" \n", start) - start);
}

// The window's size as the X server has it, "WIDTHxHEIGHT".
inline std::string x_window_size(const std::string& id) { return x_window_geometry(id, "Geometry: "); }

// Where the window's top-left corner lies on the screen, "X,Y".
inline std::string x_window_position(const std::string& id) { return x_window_geometry(id, "Position: "); }

// Moves the window and gives it a new size. The pointer cannot leave the X screen
// (1024 x 768), so a window that is to be pointed at all over must lie on it whole.
inline void place_window(const std::string& id, int x, int y, int width, int height) {
  output_of("xdotool windowmove --sync " + id + " " + std::to_string(x) + " " + std::to_string(y) +
            " windowsize --sync " + id + " " + std::to_string(width) + " " + std::to_string(height));
}
