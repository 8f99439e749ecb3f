#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace platform {

class Line;
class Matchmaker;
class RoomClient;

enum class LinkError { Ok = 0, NoResources = 4, BadMessage = 5, Timeout = 6, Refused = 7 };
const char* NameOf(LinkError error);

struct Connection {
  /// Negative for the connection between a host and its own local client.
  int hostId = 0;
  int connectionId = 0;
  std::string address;
  bool isConnected = false;
  bool isReady = false;
  LinkError lastError = LinkError::Ok;
};

struct LinkMessage {
  short id = 0;
  std::string payload;
  Connection connection;

  /// The payload of an integer message.
  static std::string Integer(int value);
  /// None when the payload is not that.
  std::optional<int> ReadInteger() const;
};

struct MatchInfo {
  std::uint64_t networkId = 0;
  std::string name;
};

/// Links a server, or a host (a server with its own local client), to a client: across the LAN, or
/// through the matchmaker, whose server relays. A game derives from it, and learns what happened
/// through the `On...` calls. It is pumped at the start of each frame while its object is on, and
/// its links end with it.
class LinkManager : public Component {
 public:
  using Handler = std::function<void(const LinkMessage&)>;
  using MatchListCallback =
      std::function<void(bool success, const std::string& info, const std::vector<MatchInfo>&)>;

  LinkManager();
  ~LinkManager() override;

  /// Where `StartClient` connects to.
  std::string networkAddress = "localhost";
  /// The host counts as one.
  int maxPlayers = 2;

  // Each is false, and nothing has started, when something runs already or the port is taken.
  bool StartHost();
  bool StartServer();
  bool StartClient();
  // One's own stopping calls no `On...Unlinked`. What has been sent is still delivered.
  void StopHost();
  void StopServer();
  void StopClient();

  bool ServerActive() const { return serverActive; }
  bool ClientActive() const { return clientActive; }
  bool ClientConnected() const { return toServer.has_value(); }

  // A later handler under an id replaces the earlier one, and stopping removes them all. A message
  // without a handler goes to `OnUnhandledMessage`.
  void RegisterServerHandler(short id, Handler handler);
  void RegisterClientHandler(short id, Handler handler);

  // Reliable and in order. False when there is nobody to send to.
  bool SendToAll(short id, const std::string& payload);
  bool SendTo(const Connection& connection, short id, const std::string& payload);
  bool SendToServer(short id, const std::string& payload);
  void Disconnect(const Connection& connection);

  void StartMatchMaker();
  /// Its requests go unanswered. A match that is running goes on.
  void StopMatchMaker();
  bool HasMatchMaker() const { return matchmaker != nullptr; }
  bool MatchMakerConnected() const;
  /// False again when the match has been lost with the server.
  bool IsInMatch() const;
  std::string MatchMakerHost() const;
  // These need the matchmaker started. Each is answered later, within 4 s when there is no server.
  void ListMatches(int page, int pageSize, const std::string& nameFilter, MatchListCallback done);
  void CreateMatch(const std::string& name, int size, bool advertise);
  void JoinMatch(std::uint64_t networkId);
  void DestroyMatch(std::uint64_t networkId);

 protected:
  virtual void OnHostStarted() {}
  virtual void OnServerStarted() {}
  virtual void OnServerStopped() {}
  virtual void OnClientStarted() {}
  virtual void OnClientStopped() {}
  virtual void OnServerLinked(const Connection& /*connection*/) {}
  virtual void OnServerPlayerAdded(const Connection& /*connection*/, short /*controllerId*/) {}
  virtual void OnServerUnlinked(const Connection& /*connection*/) {}
  virtual void OnClientLinked(const Connection& /*connection*/) {}
  virtual void OnClientUnlinked(const Connection& /*connection*/) {}
  /// A client's link could not be made (after `OnConnectFailed`), or has broken (before
  /// `OnClientUnlinked`). The client stays active until it is stopped.
  virtual void OnClientFailed(const Connection& /*connection*/, int /*errorCode*/) {}
  virtual void OnConnectFailed(LinkError /*error*/) {}
  /// Drops it, unless a subclass does more.
  virtual void OnUnhandledMessage(const LinkMessage& /*message*/) {}

  /// On success starts a host on the match.
  virtual void OnMatchCreated(bool success, const std::string& info, const MatchInfo& match);
  /// On success starts a client on the match.
  virtual void OnMatchJoined(bool success, const std::string& info, const MatchInfo& match);
  virtual void OnMatchDestroyed(bool /*success*/, const std::string& /*info*/) {}

 private:
  struct Pumping;
  using Entered = void (LinkManager::*)(bool, const std::string&, const MatchInfo&);

  bool Serve(std::unique_ptr<Line> newLine, bool withLocalClient);
  bool Call(std::unique_ptr<Line> newLine);
  void EnterMatch(std::function<bool(RoomClient&)> request, Entered entered);
  Matchmaker& RunningMatchmaker() const;
  void EndLine();
  void Pump();
  void Link(const Connection& connection);
  void Unlink(int connectionId, LinkError error);
  void Deliver(const std::map<short, Handler>& handlers, const LinkMessage& message);

  std::shared_ptr<Matchmaker> matchmaker;
  std::unique_ptr<Line> line;
  /// Rises with each stop, so that what an earlier line brought in is dropped.
  int epoch = 0;
  bool serverActive = false;
  bool clientActive = false;
  std::map<int, Connection> clients;
  std::optional<Connection> toServer;
  std::map<short, Handler> serverHandlers;
  std::map<short, Handler> clientHandlers;
  /// The traffic between a host and its local client.
  std::vector<std::function<void()>> local;
};

}  // namespace platform
