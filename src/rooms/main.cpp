/*
 * Runs the room server as a console program until SIGINT or SIGTERM. The options yield one UDP
 * address, the server starts on it, and the main loop then alternates between polling and short
 * waits. The signal handler only sets a flag that this loop reads, so shutdown happens between two
 * rounds. Exit status is 1 when the address cannot be opened and 2 for bad options.
 */
#include <charconv>
#include <csignal>
#include <cstdio>
#include <span>
#include <thread>

#include "rooms/room_server.h"
#include "settings.h"

namespace {

constexpr int kBadUsage = 2;
/// Resends and timeouts are seen to at least this often.
constexpr std::uint32_t kLongestWait = 20;
/// Each poll visits every connection, so under load it pays to let a little pile up.
constexpr std::chrono::milliseconds kShortestRest{2};

volatile std::sig_atomic_t stopping = 0;

void PrintUsage(std::FILE* to) {
  std::fprintf(to,
               "Usage: wex-rooms [--listen ADDRESS] [--port N]\n"
               "The room service and matchmaker for two-player games of WeX %s.\n\n"
               "  --listen ADDRESS  an IPv4 address of this machine (default: all of them, which\n"
               "                    also lets games on the LAN find it by themselves)\n"
               "  --port N          the UDP port (default: %d; 0 takes a free one)\n"
               "  --help            this text\n",
               settings::kVersion, platform::protocol::kRoomPort);
}

// Options are consumed in pairs, and a later one overrides an earlier one of the same name. With
// `--port 5000 --listen` one word is left over, so the result is null.
std::optional<platform::Address> ReadAddress(std::span<char*> arguments) {
  std::string host = "0.0.0.0";
  std::uint16_t port = platform::protocol::kRoomPort;
  for (; arguments.size() >= 2; arguments = arguments.subspan(2)) {
    const std::string_view option = arguments[0];
    const std::string_view value = arguments[1];
    if (option == "--listen") {
      host = value;
      continue;
    }
    // The port is 16 bits wide, so 70000 fails as out of range, and `80x` fails because parsing
    // stops before the end.
    const auto [end, error] = std::from_chars(value.begin(), value.end(), port);
    if (option != "--port" || error != std::errc{} || end != value.end()) return std::nullopt;
  }
  return arguments.empty() ? platform::Address::Parse(host, port) : std::nullopt;
}

// stdout is fully buffered when it goes to a file or pipe, so without the flush lines would show
// up late.
void Say(const std::string& line) {
  std::puts(line.c_str());
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  const std::span arguments(argv + 1, argv + argc);
  for (const std::string_view argument : arguments) {
    if (argument != "--help") continue;
    PrintUsage(stdout);
    return 0;
  }
  const auto address = ReadAddress(arguments);
  if (!address) {
    PrintUsage(stderr);
    return kBadUsage;
  }

  const auto server = wex::RoomServer::Start({.address = *address,
                                              .appId = settings::kRoomAppId,
                                              .version = settings::kVersion,
                                              .log = Say});
  if (!server) {
    std::fprintf(stderr, "wex-rooms cannot listen on %s.\n", address->Text().c_str());
    return 1;
  }
  for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { stopping = 1; });
  // With the default action, writing the log to a closed pipe would end the process.
  std::signal(SIGPIPE, SIG_IGN);
  Say("Listening on " + server->LocalAddress().Text() + " (UDP)");
  while (!stopping) {
    // Under a flood a rest would only let the system drop what comes, an honest peer's too.
    if (server->Poll()) continue;
    std::this_thread::sleep_for(kShortestRest);
    server->Wait(kLongestWait);
  }
  Say("Stopped");
}
