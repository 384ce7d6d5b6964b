// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Watches for a program's window on the X server and notes, as it happens, the moment the window
// is mapped and the moment its first frame shows: the first time every probe pixel, read back
// from the X server, has the colour the window draws there. At each moment it notes the wall
// time and the CPU time of all the program's threads, so that nothing the program does later is
// counted to it.
//   karu_window_watcher PID_FILE OUT_FILE PROBE...
// PROBE is X,Y,RRGGBB (one pixel of the window) or X,Y,W,H,RRGGBB (any pixel of that rectangle),
// in the window's pixels; RRGGBB~TT accepts each channel within TT (hex) of the colour, for
// antialiased text. The watcher prints "ready" once it watches the root window, takes the
// program's process id from PID_FILE when a window is mapped (the program may start after the
// watcher), follows the first window whose _NET_WM_PID is that process (a top-level window, or
// one a window manager has reparented) and writes to OUT_FILE one line
// "map_ns map_cpu_ns frame_ns frame_cpu_ns": wall times since the epoch and CPU times from
// /proc/PID/task/*/schedstat, in nanoseconds. It gives up after 60 s with status 1.
#include <dirent.h>
#include <xcb/xcb.h>

#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

struct Probe {
  int x = 0;
  int y = 0;
  int width = 1;
  int height = 1;
  std::uint32_t rgb = 0;
  int tolerance = 0;
};

template <typename T>
struct FreeDeleter {
  void operator()(T* p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter<T>>;

long long NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// CPU time of every thread of the process: the scheduler's own account, to the nanosecond.
long long CpuNs(long pid) {
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  long long total = 0;
  if (DIR* dir = opendir(tasks.c_str())) {
    while (const dirent* task = readdir(dir)) {
      if (task->d_name[0] == '.') continue;
      std::ifstream stat(tasks + "/" + task->d_name + "/schedstat");
      long long ns = 0;
      if (stat >> ns) total += ns;
    }
    closedir(dir);
  }
  return total;
}

// Whether each of the two colours' channels differs by at most the tolerance.
bool Near(std::uint32_t a, std::uint32_t b, int tolerance) {
  for (int shift = 0; shift < 24; shift += 8) {
    const int difference =
        static_cast<int>((a >> shift) & 0xffU) - static_cast<int>((b >> shift) & 0xffU);
    if (difference > tolerance || difference < -tolerance) return false;
  }
  return true;
}

bool ParseProbe(std::string_view text, Probe& probe) {
  std::vector<std::string_view> fields;
  for (std::size_t start = 0;;) {
    const std::size_t comma = text.find(',', start);
    fields.push_back(text.substr(start, comma - start));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  if (fields.size() != 3 && fields.size() != 5) return false;
  const auto number = [](std::string_view word, auto& value, int base) {
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value, base);
    return !word.empty() && error == std::errc() && end == word.data() + word.size();
  };
  bool ok = number(fields[0], probe.x, 10) && number(fields[1], probe.y, 10);
  if (fields.size() == 5) {
    ok = ok && number(fields[2], probe.width, 10) && number(fields[3], probe.height, 10);
  }
  std::string_view colour = fields.back();
  if (const std::size_t tilde = colour.find('~'); tilde != std::string_view::npos) {
    ok = ok && number(colour.substr(tilde + 1), probe.tolerance, 16);
    colour = colour.substr(0, tilde);
  }
  ok = ok && colour.size() == 6 && number(colour, probe.rgb, 16);
  return ok && probe.tolerance >= 0 && probe.x >= 0 && probe.y >= 0 && probe.width > 0 &&
         probe.height > 0 && probe.width <= 4096 && probe.height <= 4096;
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
      c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
  return reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

long WindowPid(xcb_connection_t* c, xcb_window_t window, xcb_atom_t pidAtom) {
  const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
      c, xcb_get_property(c, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr));
  if (reply == nullptr || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 4) {
    return -1;
  }
  std::uint32_t pid = 0;
  std::memcpy(&pid, xcb_get_property_value(reply.get()), sizeof pid);
  return pid;
}

bool Viewable(xcb_connection_t* c, xcb_window_t window) {
  const Reply<xcb_get_window_attributes_reply_t> reply(
      xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr));
  return reply != nullptr && reply->map_state == XCB_MAP_STATE_VIEWABLE;
}

// The screen's pixels as the server hands them back: 24 bits of colour in 32-bit pixels, in the
// byte order the server names.
class PixelReader {
 public:
  explicit PixelReader(xcb_connection_t* c) : c_(c) {
    const xcb_setup_t* setup = xcb_get_setup(c);
    lsbFirst_ = setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(setup).data;
    for (auto depths = xcb_screen_allowed_depths_iterator(screen); depths.rem != 0;
         xcb_depth_next(&depths)) {
      for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem != 0;
           xcb_visualtype_next(&visuals)) {
        if (visuals.data->visual_id == screen->root_visual) visual_ = *visuals.data;
      }
    }
    for (auto formats = xcb_setup_pixmap_formats_iterator(setup); formats.rem != 0;
         xcb_format_next(&formats)) {
      if (formats.data->depth == screen->root_depth) bitsPerPixel_ = formats.data->bits_per_pixel;
    }
    usable_ = screen->root_depth == 24 && bitsPerPixel_ == 32 && visual_.red_mask == 0xff0000 &&
              visual_.green_mask == 0x00ff00 && visual_.blue_mask == 0x0000ff;
  }

  bool Usable() const { return usable_; }

  // Whether some pixel of the probe's rectangle of the window shows its colour; false while the
  // window cannot be read (not viewable yet).
  bool Shows(xcb_window_t window, const Probe& probe) const {
    const Reply<xcb_get_image_reply_t> reply(xcb_get_image_reply(
        c_,
        xcb_get_image(c_, XCB_IMAGE_FORMAT_Z_PIXMAP, window, static_cast<std::int16_t>(probe.x),
                      static_cast<std::int16_t>(probe.y), static_cast<std::uint16_t>(probe.width),
                      static_cast<std::uint16_t>(probe.height), ~0U),
        nullptr));
    if (reply == nullptr) return false;
    const std::uint8_t* data = xcb_get_image_data(reply.get());
    const int length = xcb_get_image_data_length(reply.get());
    for (int at = 0; at + 4 <= length; at += 4) {
      const std::uint32_t pixel = lsbFirst_ ? data[at] | data[at + 1] << 8 | data[at + 2] << 16
                                            : data[at + 3] | data[at + 2] << 8 | data[at + 1] << 16;
      if (Near(pixel, probe.rgb, probe.tolerance)) return true;
    }
    return false;
  }

 private:
  xcb_connection_t* c_;
  xcb_visualtype_t visual_{};
  int bitsPerPixel_ = 0;
  bool lsbFirst_ = true;
  bool usable_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  std::vector<Probe> probes;
  for (int i = 3; i < argc; ++i) {
    Probe probe;
    if (!ParseProbe(argv[i], probe)) {
      probes.clear();
      break;
    }
    probes.push_back(probe);
  }
  if (probes.empty()) {
    std::fprintf(stderr, "usage: %s PID_FILE OUT_FILE X,Y,RRGGBB[~TT]|X,Y,W,H,RRGGBB[~TT]...\n",
                 argc > 0 ? argv[0] : "karu_window_watcher");
    return 2;
  }
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c) != 0) {
    std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
    return 2;
  }
  const PixelReader reader(c);
  if (!reader.Usable()) {
    std::fprintf(stderr, "%s: the screen is not 24-bit true colour in 32-bit pixels\n", argv[0]);
    return 2;
  }
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  const std::uint32_t rootMask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_request_check(c, xcb_change_window_attributes_checked(c, root, XCB_CW_EVENT_MASK, &rootMask));
  const xcb_atom_t pidAtom = Atom(c, "_NET_WM_PID");
  std::printf("ready\n");
  std::fflush(stdout);

  const long long giveUp = NowNs() + 60'000'000'000LL;
  long pid = -1;
  xcb_window_t window = XCB_WINDOW_NONE;
  long long mapNs = 0;
  long long mapCpu = 0;
  const auto isProgram = [&](xcb_window_t candidate) {
    if (pid <= 0) std::ifstream(argv[1]) >> pid;
    return pid > 0 && WindowPid(c, candidate, pidAtom) == pid;
  };
  // Until the window is mapped: its map, seen on the root window, or on the window itself once
  // a window manager has taken it into a frame of its own.
  while (mapNs == 0) {
    const Reply<xcb_generic_event_t> event(xcb_wait_for_event(c));
    if (event == nullptr) return 1;
    const int type = event->response_type & 0x7f;
    const long long at = NowNs();
    if (type == XCB_MAP_NOTIFY) {
      const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
      if (map->window == window || (window == XCB_WINDOW_NONE && isProgram(map->window))) {
        window = map->window;
        mapNs = at;
        mapCpu = CpuNs(pid);
      }
    } else if (type == XCB_REPARENT_NOTIFY && window == XCB_WINDOW_NONE) {
      const auto* reparent = reinterpret_cast<const xcb_reparent_notify_event_t*>(event.get());
      if (isProgram(reparent->window)) {
        window = reparent->window;
        const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_request_check(
            c, xcb_change_window_attributes_checked(c, window, XCB_CW_EVENT_MASK, &mask));
        // Mapped in its frame before the watcher listened: it counts from now.
        if (Viewable(c, window)) {
          mapNs = NowNs();
          mapCpu = CpuNs(pid);
        }
      }
    }
    if (NowNs() > giveUp) return 1;
  }

  // Until the first frame shows: the probes are read back every half millisecond, which costs
  // the server a few microseconds each time.
  for (;;) {
    bool shown = true;
    for (const Probe& probe : probes) {
      if (!reader.Shows(window, probe)) {
        shown = false;
        break;
      }
    }
    if (shown) break;
    if (xcb_connection_has_error(c) != 0 || NowNs() > giveUp) return 1;
    // Events of the window are not needed any more; dropping them keeps the queue short.
    while (xcb_generic_event_t* event = xcb_poll_for_event(c)) std::free(event);
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  const long long frameNs = NowNs();
  const long long frameCpu = CpuNs(pid);
  std::ofstream(argv[2]) << mapNs << ' ' << mapCpu << ' ' << frameNs << ' ' << frameCpu << '\n';
  xcb_disconnect(c);
  return 0;
}
