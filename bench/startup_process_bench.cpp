// Whole-process start-up to the first painted frame: the real program started
// on an X server, next to a bare toolkit window started the same way in the
// same run, pair by pair, so the load of the machine weighs on both alike.
//
// A frame is what the X server reports through its damage extension: the
// first change to the contents of a window whose _NET_WM_PID is the started
// process. Both programs end by themselves after that frame
// (GLYPHARY_QUIT_AFTER_FIRST_FRAME). The server is the end-to-end tests' one
// (GLYPHARY_E2E_DISPLAY), else DISPLAY; bench/run_on_e2e_display.sh starts
// one with a window manager and a session bus around a command.
//
// Counters: the medians of both in milliseconds, and the median of the ratio
// program / bare window over the pairs; the load average at the start is in
// the label.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/paired_times.h"

extern char** environ;

namespace {

using TClock = std::chrono::steady_clock;
constexpr auto RunLimit = std::chrono::seconds(60);

double Milliseconds(TClock::duration D) { return std::chrono::duration<double, std::milli>(D).count(); }

struct TFreeDeleter {
    void operator()(void* P) const { std::free(P); }
};
template <class T>
using TXcbReply = std::unique_ptr<T, TFreeDeleter>;

// The environment of the parent with the display and the quit variable set.
class TChildEnvironment {
public:
    explicit TChildEnvironment(const std::string& Display) {
        const char* replaced[] = {"DISPLAY=", "QT_QPA_PLATFORM=", "GLYPHARY_QUIT_AFTER_FIRST_FRAME="};
        for (char** e = environ; *e; ++e) {
            const bool keep = std::none_of(std::begin(replaced), std::end(replaced),
                                           [&](const char* r) { return std::strncmp(*e, r, std::strlen(r)) == 0; });
            if (keep) FStrings.emplace_back(*e);
        }
        FStrings.push_back("DISPLAY=" + Display);
        FStrings.emplace_back("QT_QPA_PLATFORM=xcb");
        FStrings.emplace_back("GLYPHARY_QUIT_AFTER_FIRST_FRAME=1");
        for (std::string& s : FStrings) FPointers.push_back(s.data());
        FPointers.push_back(nullptr);
    }
    char** Get() { return FPointers.data(); }

private:
    std::vector<std::string> FStrings;
    std::vector<char*> FPointers;
};

class TFrameWatch {
public:
    explicit TFrameWatch(const std::string& Display) : FDisplay(Display), FEnvironment(Display) {
        FConnection = xcb_connect(Display.c_str(), nullptr);
        if (xcb_connection_has_error(FConnection)) {
            FError = "cannot connect to the X server " + Display;
            return;
        }
        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(FConnection, &xcb_damage_id);
        if (!damage || !damage->present) {
            FError = "the X server has no damage extension";
            return;
        }
        FDamageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;
        TXcbReply<xcb_damage_query_version_reply_t>(xcb_damage_query_version_reply(
            FConnection, xcb_damage_query_version(FConnection, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
            nullptr));
        FRoot = xcb_setup_roots_iterator(xcb_get_setup(FConnection)).data->root;
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(FConnection, FRoot, XCB_CW_EVENT_MASK, &mask);
        TXcbReply<xcb_intern_atom_reply_t> pidAtom(
            xcb_intern_atom_reply(FConnection, xcb_intern_atom(FConnection, 0, 11, "_NET_WM_PID"), nullptr));
        if (!pidAtom) {
            FError = "the X server does not answer";
            return;
        }
        FPidAtom = pidAtom->atom;
    }
    ~TFrameWatch() {
        if (FConnection) xcb_disconnect(FConnection);
    }
    TFrameWatch(const TFrameWatch&) = delete;
    TFrameWatch& operator=(const TFrameWatch&) = delete;

    const std::string& Error() const { return FError; }

    // Starts Program and answers the milliseconds to its first frame, once
    // it has ended again with exit code 0; below 0 with Error set otherwise.
    double TimeToFirstFrame(const std::string& Program) {
        char* argv[] = {const_cast<char*>(Program.c_str()), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const TClock::time_point start = TClock::now();
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv, FEnvironment.Get());
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) {
            FError = "cannot start " + Program;
            return -1;
        }
        FExitStatus = -1;
        const double frame = WaitForFrame(pid, start);
        if (!WaitForExit(pid, Program) || frame < 0) return -1;
        return frame;
    }

private:
    double WaitForFrame(pid_t Pid, TClock::time_point Start) {
        const int fd = xcb_get_file_descriptor(FConnection);
        bool ended = false;
        while (TClock::now() - Start < RunLimit) {
            // A program that ends at once after its frame may be seen ended
            // before its frame's report is read: a round trip to the server
            // brings every report made before the program went.
            ended = ended || waitpid(Pid, &FExitStatus, WNOHANG) == Pid;
            if (ended)
                TXcbReply<xcb_get_input_focus_reply_t>(
                    xcb_get_input_focus_reply(FConnection, xcb_get_input_focus(FConnection), nullptr));
            if (const bool seen = ReadEvents(Pid); seen) return Milliseconds(TClock::now() - Start);
            if (xcb_connection_has_error(FConnection)) {
                FError = "the X connection broke";
                return -1;
            }
            if (ended) {
                FError = "the program ended before its first frame";
                return -1;
            }
            xcb_flush(FConnection);
            pollfd wait{fd, POLLIN, 0};
            poll(&wait, 1, 20);
        }
        FError = "no frame within a minute";
        return -1;
    }

    // Handles the events that have arrived; true once one reports a frame of Pid.
    bool ReadEvents(pid_t Pid) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(FConnection)) {
            const std::unique_ptr<xcb_generic_event_t, TFreeDeleter> hold(event);
            const int type = event->response_type & 0x7F;
            if (type == XCB_CREATE_NOTIFY) {
                // Every new top-level window is watched until it is known
                // whose it is. The owner's process id may be set before the
                // watch starts or after it; a window may be gone right after
                // its frame, so the id is read before any frame.
                const xcb_window_t window = reinterpret_cast<xcb_create_notify_event_t*>(event)->window;
                const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
                xcb_change_window_attributes(FConnection, window, XCB_CW_EVENT_MASK, &mask);
                xcb_damage_create(FConnection, xcb_generate_id(FConnection), window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                FWindowPids[window] = WindowPid(window);
            } else if (type == XCB_PROPERTY_NOTIFY) {
                const auto* changed = reinterpret_cast<xcb_property_notify_event_t*>(event);
                if (changed->atom == FPidAtom) FWindowPids[changed->window] = WindowPid(changed->window);
            } else if (type == XCB_DESTROY_NOTIFY) {
                FWindowPids.erase(reinterpret_cast<xcb_destroy_notify_event_t*>(event)->window);
            } else if (type == FDamageEvent) {
                const auto* damaged = reinterpret_cast<xcb_damage_notify_event_t*>(event);
                const auto owner = FWindowPids.find(damaged->drawable);
                if (owner != FWindowPids.end() && owner->second == static_cast<std::uint32_t>(Pid)) return true;
                // Another program's window: no need to hear of it again.
                if (owner != FWindowPids.end() && owner->second != 0) xcb_damage_destroy(FConnection, damaged->damage);
            }
        }
        return false;
    }

    std::uint32_t WindowPid(xcb_window_t Window) {
        TXcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
            FConnection, xcb_get_property(FConnection, 0, Window, FPidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr));
        if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4) return 0;
        return *static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    }

    // True when Pid ends (or has ended) with exit code 0 within the limit; it
    // is killed when it does not end.
    bool WaitForExit(pid_t Pid, const std::string& Program) {
        const TClock::time_point start = TClock::now();
        int& status = FExitStatus;
        while (status == -1 && waitpid(Pid, &status, WNOHANG) == 0) {
            if (TClock::now() - start > RunLimit) {
                kill(Pid, SIGKILL);
                waitpid(Pid, &status, 0);
                FError = Program + " did not end after its first frame";
                return false;
            }
            usleep(2000);
        }
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
        if (FError.empty()) FError = Program + " ended with a failure";
        return false;
    }

    std::string FDisplay;
    TChildEnvironment FEnvironment;
    xcb_connection_t* FConnection = nullptr;
    xcb_window_t FRoot = 0;
    xcb_atom_t FPidAtom = 0;
    int FDamageEvent = -1;
    // The owners' process ids of the top-level windows; 0 where not yet known.
    std::map<xcb_window_t, std::uint32_t> FWindowPids;
    // The wait status of the program last started once it has ended, else -1.
    int FExitStatus = -1;
    std::string FError;
};

std::string DisplayToUse() {
    for (const char* name : {"GLYPHARY_E2E_DISPLAY", "DISPLAY"})
        if (const char* value = std::getenv(name); value && *value) return value;
    return {};
}

void BM_StartupToFirstFrame(benchmark::State& State) {
    const std::string display = DisplayToUse();
    if (display.empty()) {
        State.SkipWithError("no X server: set GLYPHARY_E2E_DISPLAY or DISPLAY");
        return;
    }
    TFrameWatch watch(display);
    if (!watch.Error().empty()) {
        State.SkipWithError(watch.Error().c_str());
        return;
    }
    double load = 0;
    getloadavg(&load, 1);
    // One untimed pair first: the files both load come from the disk cache afterwards.
    if (watch.TimeToFirstFrame(BARE_WINDOW_PROGRAM) < 0 || watch.TimeToFirstFrame(GLYPHARY_PROGRAM) < 0) {
        State.SkipWithError(watch.Error().c_str());
        return;
    }
    TPairedTimes times;
    int pair = 0;
    for (auto _ : State) {
        // Each goes first in every other pair.
        const bool bareFirst = pair++ % 2 == 0;
        double b = bareFirst ? watch.TimeToFirstFrame(BARE_WINDOW_PROGRAM) : 0;
        const double p = watch.TimeToFirstFrame(GLYPHARY_PROGRAM);
        if (!bareFirst && p >= 0) b = watch.TimeToFirstFrame(BARE_WINDOW_PROGRAM);
        if (b < 0 || p < 0) {
            State.SkipWithError(watch.Error().c_str());
            return;
        }
        times.Add(State, p, b, 1000);
    }
    times.Report(State, "program_ms", "bare_ms");
    char label[64];
    std::snprintf(label, sizeof label, "load %.1f", load);
    State.SetLabel(label);
}
BENCHMARK(BM_StartupToFirstFrame)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
