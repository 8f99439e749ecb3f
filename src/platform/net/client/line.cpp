/*
 * Carries message tables between devices over an `Endpoint`, either for a host that listens or for
 * a guest that calls one host. `ListenOnLan` and `CallOnLan` open the endpoint, and after that
 * `Poll` has to be called regularly: it finishes the look-up of the host's name and turns the
 * endpoint's callbacks into a list of happenings. `peers` holds those admitted, and decides who is
 * turned away and whether the endpoint is retired at the end.
 */
#include "platform/net/client/line.h"

#include <set>
#include <utility>

#include "platform/engine.h"
#include "platform/net/client/network.h"

namespace platform {
namespace {

/// Places for those who are only there to be turned away, and for requests that are never answered:
/// as many as a few addresses may have half made at once.
constexpr int kDoorstep = 64;

class LanLine : public Line {
 public:
  LanLine(std::unique_ptr<Endpoint> endpoint, int mostPeers, std::optional<NameLookUp> callee)
      : endpoint(std::move(endpoint)), mostPeers(mostPeers), callee(std::move(callee)) {}

  ~LanLine() override {
    // A host with nobody on the line frees its port at once, to be able to host again.
    if (!peers.empty()) Retire(std::move(endpoint));
  }

  std::vector<Happening> Poll() override {
    using Kind = Happening::Kind;
    std::vector<Happening> happened;
    const auto unlink = [&](int peer, Farewell farewell) {
      peers.erase(peer);
      happened.push_back({.kind = Kind::Unlinked, .peer = peer, .farewell = farewell});
    };
    // `Poll` does not wait for the look-up but asks again at the next call. A failure is reported
    // as peer 0 unlinking, though nobody was linked, so that the caller learns that the call came
    // to nothing.
    if (callee && callee->Done()) {
      const auto address = std::exchange(callee, std::nullopt)->Result();
      if (!address || !endpoint->Connect(*address)) unlink(0, Farewell::TimedOut);
    }
    endpoint->Poll({
        .connected =
            [&](int peer) {
              if (std::ssize(peers) >= mostPeers) return endpoint->Drop(peer, Farewell::Full);
              peers.insert(peer);
              happened.push_back({Kind::Linked, peer, endpoint->AddressOf(peer).HostText()});
            },
        .received =
            [&](int peer, std::string_view packet) {
              if (auto message = DecodeTable(packet)) {
                happened.push_back({.peer = peer, .message = std::move(*message)});
              } else {
                endpoint->Drop(peer, Farewell::BadPacket);
                unlink(peer, Farewell::BadPacket);
              }
            },
        .disconnected = unlink,
    });
    return happened;
  }

  bool Send(int peer, const Table& message) override {
    const bool queued = endpoint->Send(peer, EncodeTable(message));
    endpoint->Flush();
    return queued;
  }

  void Drop(int peer) override {
    // A peer that has gone already is left alone, so dropping it twice does no harm.
    if (peers.erase(peer) > 0) endpoint->Drop(peer, Farewell::Closed);
  }

 private:
  std::unique_ptr<Endpoint> endpoint;
  int mostPeers;
  std::optional<NameLookUp> callee;
  std::set<int> peers;
};

}  // namespace

std::unique_ptr<Line> ListenOnLan(int guests) {
  // With one guest the endpoint admits 65, so a second caller gets far enough to be told `Full`.
  auto endpoint = OpenEndpoint(Config().network.linkPort, guests + kDoorstep);
  if (!endpoint) return nullptr;
  return std::make_unique<LanLine>(std::move(endpoint), guests, std::nullopt);
}

std::unique_ptr<Line> CallOnLan(const std::string& hostName) {
  auto endpoint = OpenEndpoint();
  if (!endpoint) return nullptr;
  return std::make_unique<LanLine>(std::move(endpoint), 1,
                                   NameLookUp(hostName, Config().network.linkPort));
}

}  // namespace platform
