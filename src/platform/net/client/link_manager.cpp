/*
 * Runs a server, a host or a client over one `Line`, and turns what the line reports into `On...`
 * calls and handler calls. `Serve` and `Call` take the line over, `Pump` then reads it once a
 * frame, and `Link`, `Unlink` and `Deliver` act on what it brought. A host's own client uses no
 * line: its traffic waits in `local` until the next pump. Matches take the same path, with a line
 * opened by the matchmaker once a room has been entered. Callbacks may stop the manager at nearly
 * any point, which is what `epoch` guards against.
 */
#include "platform/net/client/link_manager.h"

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/net/client/matchmaker.h"
#include "platform/net/packed.h"
#include "platform/scene/scene.h"

namespace platform {
namespace {

constexpr int kLocalId = 0;

// The host id of -1 is what tells this connection from those on the line, wherever the two are
// treated differently.
Connection LocalConnection() { return {-1, kLocalId, "localClient", true, true}; }
// Shifted by one because a line may number its peers from 0, and 0 is `kLocalId`: peer 0 becomes
// connection 1.
int ConnectionIdOf(int peer) { return peer + 1; }
int PeerOf(const Connection& connection) { return connection.connectionId - 1; }

// `Closed` counts as no error, so `Unlink` reports the end of such a link without
// `OnClientFailed`.
LinkError ErrorOf(Farewell farewell) {
  switch (farewell) {
    case Farewell::Closed:
      return LinkError::Ok;
    case Farewell::TimedOut:
      return LinkError::Timeout;
    case Farewell::Full:
      return LinkError::Refused;
    default:
      return LinkError::BadMessage;
  }
}

Table Envelope(short id, const std::string& payload) {
  return {{"id", int{id}}, {"data", payload}};
}

bool Succeeded(const RoomResponse* response) {
  return response && response->result == protocol::Result::Ok;
}

std::string InfoOf(const RoomResponse* response) {
  return response ? response->Text() : "the matchmaker cannot be reached";
}

}  // namespace

/// By the engine, so that a subclass is free to have frame steps of its own.
struct LinkManager::Pumping {
  // Pumping one manager runs game code, which may do away with another that is still to come in
  // the list, hence the check.
  Pumping() {
    EveryFrame([] {
      for (const auto& manager : FindAllOfType<LinkManager>()) {
        if (manager) manager->Pump();
      }
    });
  }
};

const char* NameOf(LinkError error) {
  switch (error) {
    case LinkError::Ok:
      return "Ok";
    case LinkError::NoResources:
      return "NoResources";
    case LinkError::BadMessage:
      return "BadMessage";
    case LinkError::Timeout:
      return "Timeout";
    case LinkError::Refused:
      break;
  }
  return "Refused";
}

// A negative value goes through its unsigned form and comes back whole: -1 travels as 4294967295,
// and `ReadInteger` makes it -1 again.
std::string LinkMessage::Integer(int value) {
  std::string bytes;
  WritePacked(bytes, static_cast<std::uint32_t>(value));
  return bytes;
}

std::optional<int> LinkMessage::ReadInteger() const {
  std::string_view bytes = payload;
  const auto value = ReadPacked(bytes);
  // Bytes left over mean that the payload was something other than one integer.
  if (!value || !bytes.empty()) return std::nullopt;
  return static_cast<int>(*value);
}

LinkManager::LinkManager() { PerRun<Pumping>(); }

LinkManager::~LinkManager() = default;

// `line` is tested first, so no port is opened while something runs. With `maxPlayers` at 2 the
// line admits one guest.
bool LinkManager::StartHost() { return !line && Serve(ListenOnLan(maxPlayers - 1), true); }

bool LinkManager::StartServer() { return !line && Serve(ListenOnLan(maxPlayers - 1), false); }

bool LinkManager::StartClient() { return !line && Call(CallOnLan(networkAddress)); }

// The flags are set before the callbacks, so that these see the manager as running and may send or
// stop. The order is host, server, client.
bool LinkManager::Serve(std::unique_ptr<Line> newLine, bool withLocalClient) {
  if (!newLine) return false;
  line = std::move(newLine);
  serverActive = true;
  clientActive = withLocalClient;
  if (withLocalClient) OnHostStarted();
  OnServerStarted();
  if (withLocalClient) {
    // The local client is linked at the next pump and not in here, so `StartHost` has returned
    // before `OnServerLinked` and `OnClientLinked` come, as with a remote client.
    local.emplace_back([this] { Link(LocalConnection()); });
    OnClientStarted();
  }
  return true;
}

// `toServer` stays empty until the line reports the link, so the client is active but not yet
// connected when this returns.
bool LinkManager::Call(std::unique_ptr<Line> newLine) {
  if (!newLine) return false;
  line = std::move(newLine);
  clientActive = true;
  OnClientStarted();
  return true;
}

void LinkManager::StopHost() {
  StopServer();
  StopClient();
}

void LinkManager::StopServer() {
  // The flag falls before anything else, so a second stop, or one from within `OnServerStopped`,
  // does nothing.
  if (!std::exchange(serverActive, false)) return;
  EndLine();
  serverHandlers.clear();
  OnServerStopped();
}

void LinkManager::StopClient() {
  if (!std::exchange(clientActive, false)) return;
  // On a host the line belongs to the server, so stopping the client alone leaves the guests
  // linked and removes just connection 0.
  if (!serverActive) EndLine();
  toServer.reset();
  clients.erase(kLocalId);
  clientHandlers.clear();
  OnClientStopped();
}

void LinkManager::EndLine() {
  // `Pump` compares this with the value it began with, and so drops the rest of what it had
  // already fetched from the line that ends here.
  ++epoch;
  line.reset();
  local.clear();
  clients.clear();
  toServer.reset();
}

void LinkManager::RegisterServerHandler(short id, Handler handler) {
  serverHandlers[id] = std::move(handler);
}

void LinkManager::RegisterClientHandler(short id, Handler handler) {
  clientHandlers[id] = std::move(handler);
}

bool LinkManager::SendToAll(short id, const std::string& payload) {
  bool sent = false;
  // `SendTo` stands on the left of `||` so that it runs for each client. The other way round, the
  // first success would keep the message from the rest.
  for (const auto& [connectionId, client] : clients) sent = SendTo(client, id, payload) || sent;
  return sent;
}

// A connection kept from earlier is harmless: once its id has left `clients`, nothing is sent. For
// the local client the message is copied into `local`, so its handler runs in a later pump and
// never inside the sender's call.
bool LinkManager::SendTo(const Connection& connection, short id, const std::string& payload) {
  if (!clients.contains(connection.connectionId)) return false;
  if (connection.hostId >= 0) return line->Send(PeerOf(connection), Envelope(id, payload));
  local.emplace_back([=, this] { Deliver(clientHandlers, {id, payload, LocalConnection()}); });
  return true;
}

bool LinkManager::SendToServer(short id, const std::string& payload) {
  if (!toServer) return false;
  if (toServer->hostId >= 0) return line->Send(PeerOf(*toServer), Envelope(id, payload));
  local.emplace_back([=, this] { Deliver(serverHandlers, {id, payload, LocalConnection()}); });
  return true;
}

void LinkManager::Disconnect(const Connection& connection) {
  if (!line || connection.hostId < 0) return;
  line->Drop(PeerOf(connection));
  // Called directly, so that the unlinking is reported before `Disconnect` returns. A later report
  // of the same peer finds it gone from `clients`.
  Unlink(connection.connectionId, LinkError::Ok);
}

void LinkManager::StartMatchMaker() {
  if (!matchmaker) matchmaker = std::make_shared<Matchmaker>();
}

void LinkManager::StopMatchMaker() {
  // A line opened on a match holds a share of the matchmaker, which therefore outlives this and
  // keeps the match going.
  if (matchmaker) std::exchange(matchmaker, nullptr)->Abandon();
}

bool LinkManager::MatchMakerConnected() const { return matchmaker && matchmaker->IsConnected(); }

bool LinkManager::IsInMatch() const { return matchmaker && matchmaker->CurrentRoom(); }

std::string LinkManager::MatchMakerHost() const {
  return matchmaker ? matchmaker->ServerAddress() : "";
}

Matchmaker& LinkManager::RunningMatchmaker() const {
  if (!matchmaker) throw Failure("the matchmaker has not been started");
  return *matchmaker;
}

void LinkManager::ListMatches(int page, int pageSize, const std::string& nameFilter,
                              MatchListCallback done) {
  // `done` gets an empty list and false when there is no response.
  RunningMatchmaker().Ask(
      [=](RoomClient& client) { return client.RequestRoomList(page, pageSize, nameFilter); },
      [done = std::move(done)](const RoomResponse* response) {
        std::vector<MatchInfo> matches;
        for (const RoomListing& room : response ? response->rooms : std::vector<RoomListing>{}) {
          matches.push_back({static_cast<std::uint64_t>(room.id), room.name});
        }
        done(Succeeded(response), InfoOf(response), matches);
      });
}

void LinkManager::CreateMatch(const std::string& name, int size, bool advertise) {
  const RoomOptions options{size, advertise};
  EnterMatch([=](RoomClient& client) { return client.RequestNewRoom(name, options); },
             &LinkManager::OnMatchCreated);
}

void LinkManager::JoinMatch(std::uint64_t networkId) {
  EnterMatch([=](RoomClient& client) { return client.RequestRoom(static_cast<int>(networkId)); },
             &LinkManager::OnMatchJoined);
}

// `entered` points to a virtual method, so a subclass's override is what gets called. `matchmaker`
// is still set when the answer comes, because `StopMatchMaker` abandons the questions as it lets
// go of it.
void LinkManager::EnterMatch(std::function<bool(RoomClient&)> request, Entered entered) {
  RunningMatchmaker().Ask(std::move(request), [this, entered](const RoomResponse* response) {
    MatchInfo match;
    if (const Room* room = Succeeded(response) ? matchmaker->CurrentRoom() : nullptr) {
      match = {static_cast<std::uint64_t>(room->id), room->name};
    }
    (this->*entered)(Succeeded(response), InfoOf(response), match);
  });
}

void LinkManager::DestroyMatch(std::uint64_t networkId) {
  // A match ends when its host leaves, and that holds for one that is still being made too.
  RunningMatchmaker().Abandon();
  const Room* room = matchmaker->CurrentRoom();
  const bool own = room && static_cast<std::uint64_t>(room->id) == networkId;
  if (own) matchmaker->RequestLeave();
  // Put off, so that the answer comes after `DestroyMatch` has returned, as with the other
  // requests.
  CallLater(0, [this, own] { OnMatchDestroyed(own, own ? "" : "there is no such match"); });
}

void LinkManager::OnMatchCreated(bool success, const std::string& /*info*/,
                                 const MatchInfo& /*match*/) {
  // The game may have started something else while the request was under way, and that keeps its
  // line. An override that wants the host started has to call this one.
  if (success && !line) Serve(RunningMatchmaker().OpenLine(), true);
}

void LinkManager::OnMatchJoined(bool success, const std::string& /*info*/,
                                const MatchInfo& /*match*/) {
  if (success && !line) Call(RunningMatchmaker().OpenLine());
}

void LinkManager::Pump() {
  using Kind = Line::Happening::Kind;
  if (matchmaker) matchmaker->Pump();
  // Read after the matchmaker's pump, whose answers may themselves stop or start a line.
  const int thisEpoch = epoch;
  // The queue is taken out whole, so what these steps send locally waits for the next frame.
  // Otherwise two handlers that answer each other would never let the frame end.
  for (const auto& step : std::exchange(local, {})) {
    if (epoch == thisEpoch) Guarded(step);
  }
  if (!line || epoch != thisEpoch) return;

  for (const Line::Happening& happening : line->Poll()) {
    // Any callback below may stop the link or destroy the object, so both are checked before each
    // happening.
    if (epoch != thisEpoch || Destroyed()) return;
    const int connectionId = ConnectionIdOf(happening.peer);
    const auto* id = ValueIn<int>(happening.message, "id");
    const auto* data = ValueIn<std::string>(happening.message, "data");
    const auto client = clients.find(connectionId);
    Guarded([&] {
      if (happening.kind == Kind::Linked) {
        Link({0, connectionId, happening.address, true, true});
      } else if (happening.kind == Kind::Unlinked) {
        Unlink(connectionId, ErrorOf(happening.farewell));
      } else if (!id || !data || !std::in_range<short>(*id)) {
        line->Drop(happening.peer);
        Unlink(connectionId, LinkError::BadMessage);
      } else if (client != clients.end()) {
        Deliver(serverHandlers, {static_cast<short>(*id), *data, client->second});
      } else if (!serverActive && toServer) {
        Deliver(clientHandlers, {static_cast<short>(*id), *data, *toServer});
      }
    });
  }
}

// On a host the local connection passes through both halves, the server's first, while a guest's
// passes through the first alone. `clientActive` is read after the server's callbacks, which may
// have stopped the client.
void LinkManager::Link(const Connection& connection) {
  if (serverActive) {
    clients[connection.connectionId] = connection;
    OnServerLinked(connection);
    OnServerPlayerAdded(connection, 0);
  }
  if (clientActive && (!serverActive || connection.hostId < 0)) {
    toServer = connection;
    OnClientLinked(connection);
  }
}

// The connection is taken out before the callbacks, so they find it gone, and a server reports it
// once. A client without a link gets `OnConnectFailed` and `OnClientFailed`: one turned away by a
// full host sees `Refused`, code 7. A link that breaks gives `OnClientFailed` and
// `OnClientUnlinked`, and one closed in order the latter alone.
void LinkManager::Unlink(int connectionId, LinkError error) {
  const auto ended = [error](Connection connection) {
    connection.isConnected = connection.isReady = false;
    connection.lastError = error;
    return connection;
  };
  if (serverActive) {
    if (auto client = clients.extract(connectionId)) OnServerUnlinked(ended(client.mapped()));
    return;
  }
  const std::optional<Connection> link = std::exchange(toServer, std::nullopt);
  const Connection connection = ended(link.value_or(Connection{.address = networkAddress}));
  if (!link) OnConnectFailed(error);
  if (!link || error != LinkError::Ok) OnClientFailed(connection, static_cast<int>(error));
  if (link) OnClientUnlinked(connection);
}

void LinkManager::Deliver(const std::map<short, Handler>& handlers, const LinkMessage& message) {
  // A copy, because a handler may stop the link.
  if (const auto found = handlers.find(message.id); found != handlers.end()) {
    const Handler handler = found->second;
    handler(message);
  } else {
    OnUnhandledMessage(message);
  }
}

}  // namespace platform
