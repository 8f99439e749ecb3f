#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/protocol.h"

namespace platform {

class ServerLink;

struct RoomMember {
  std::string nickname;
  int actorNumber = 0;  ///< 1 for the creator, else the lowest that was free; 0 outside a room
  bool isLocal = false;
};

struct RoomOptions {
  int maxMembers = 2;
  /// A room that is not visible is neither counted, listed nor joined at random.
  bool visible = true;
  Table properties;
};

struct Room {
  std::string name;
  RoomOptions options;
  bool open = true;
  int id = 0;
  std::map<int, RoomMember> members;  ///< by actor number
};

struct RoomListing {
  int id = 0;
  std::string name;
};

enum class RoomClientState {
  DISCONNECTED,
  /// Looking for the server, for as long as it takes.
  CONNECTING_TO_NAME_SERVER,
  CONNECTED_TO_NAME_SERVER,
  CONNECTING_TO_MASTER,
  CONNECTED_TO_MASTER,
  JOINING,
  JOINED,
  LEAVING,
};
const char* NameOf(RoomClientState state);

enum class LinkStatus { Connect, Disconnect };
/// `None` while connected, and after one's own `Disconnect`.
enum class DisconnectCause { None, TimedOut, ClosedByServer, WrongVersion, BadPacket };

struct RoomResponse {
  /// `Hello` answers the authentication. A random join that succeeds is answered as `JoinRoom`.
  protocol::Op operation{};
  protocol::Result result{};
  std::vector<RoomListing> rooms;  ///< for `ListRooms`

  std::string Text() const;
};

struct RoomEvent {
  /// The service's own codes. The local member's entering is reported too.
  static constexpr int kMemberJoined = 256;
  static constexpr int kMemberLeft = 257;

  int code = 0;
  int sender = 0;  ///< an actor number
  Table content;
};

/// A client of the room service, to be extended. Its callbacks run only inside its pumps, and an
/// override calls the one that it overrides to keep the client's own books.
class RoomClient {
 public:
  /// Clients meet only those of the same lobby.
  RoomClient(std::string appId, std::string version, std::string lobby = {});
  virtual ~RoomClient();

  RoomMember localMember{.isLocal = true};
  std::function<void(RoomClientState)> stateChanged;
  /// "name" or "name:port". When empty, the run's own configuration says where the server is.
  std::string masterAddress;

  RoomClientState State() const { return state; }
  bool IsConnected() const { return state >= RoomClientState::CONNECTED_TO_NAME_SERVER; }
  /// On the master or in a room, with no request under way.
  bool IsConnectedAndReady() const;
  DisconnectCause Cause() const { return cause; }
  /// Still connecting, to a server that has said that it is full.
  bool ServerFull() const;
  const std::string& Region() const { return region; }
  /// The one server serves them all from one pool.
  static std::vector<std::string> Regions() { return {"eu", "us"}; }
  std::string ServerAddress() const;
  /// How many rooms of the lobby can be joined.
  int RoomCount() const { return roomCount; }
  const Room* CurrentRoom() const { return room ? &*room : nullptr; }

  // Each request says whether it was queued; in the wrong state it is not.
  bool Connect();
  bool ConnectToRegion(std::string newRegion);
  /// What has been sent is still delivered, even if the client is destroyed.
  void Disconnect();
  bool RequestNewRoom(const std::string& name, const RoomOptions& options);
  bool RequestRandomRoom(int expectedMaxMembers);
  bool RequestRoom(int id);
  bool RequestRoomList(int page, int pageSize, const std::string& nameFilter);
  bool RequestLeave();
  /// Only for the room's creator.
  bool SetRoomAccess(bool open, bool visible);
  /// To the other members of the room, reliably and in order. The code is from 0 to 255.
  bool RaiseEvent(int code, const Table& content);

  /// Handles all that has come in, and sends all that is waiting.
  void Service();
  /// Handles one thing that has come in; false when there was none.
  bool DispatchIncoming();
  void SendOutgoing();

 protected:
  virtual void OnRoomEvent(const RoomEvent& event);
  virtual void OnRequestAnswered(const RoomResponse& /*response*/) {}
  virtual void OnLinkStatusChanged(LinkStatus /*status*/) {}
  virtual RoomMember CreatePlayer(const std::string& nickname, int actorNumber, bool isLocal);
  virtual Room CreateRoom(const std::string& name, const RoomOptions& options);
  /// Writes to the platform log.
  virtual void ReportError(const std::string& text);
  void ForgetRoom() { room.reset(); }

 private:
  void SetState(RoomClientState newState);
  bool Request(RoomClientState from, RoomClientState to, protocol::Op op, const Table& body);
  void Greet();
  void LoseLink(DisconnectCause why);
  /// Each is false for a packet that is malformed or out of turn.
  bool Handle(std::string_view packet);
  bool HandleEvent(std::string_view packet);
  bool HandleEntry(protocol::Op op, const Table& body);
  bool HandleList(const Table& body);

  std::string appId;
  std::string version;
  std::string lobby;
  std::string region;
  RoomClientState state = RoomClientState::DISCONNECTED;
  DisconnectCause cause = DisconnectCause::None;
  /// When the greeting went out, while it is unanswered.
  std::uint32_t greetedAt = 0;
  int roomCount = 0;
  std::optional<Room> room;
  std::unique_ptr<ServerLink> link;
};

}  // namespace platform
