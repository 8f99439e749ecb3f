#pragma once

#include <cstdint>
#include <string>

#include "platform/net/table.h"

/// What the game and the room server say to each other. docs/protocol.md tells it in full.
namespace platform::protocol {

inline constexpr std::uint16_t kRoomPort = 27960;
inline constexpr std::uint16_t kLinkPort = 27961;
inline constexpr std::uint16_t kBeaconPort = 27962;

/// A packet's first byte. A table follows, and in an event two bytes before that.
enum class Op : std::uint8_t {
  // From the client, and all but `SetRoom` answered under the same number.
  Hello = 1,
  CreateRoom = 2,
  JoinRandomRoom = 3,
  JoinRoom = 4,
  LeaveRoom = 5,
  ListRooms = 6,
  SetRoom = 7,
  // Either way: then the sender's actor number, which the server fills in, and the event's code.
  Event = 8,
  // From the server.
  RoomCount = 9,
  MemberJoined = 10,
  MemberLeft = 11,
};
inline constexpr std::size_t kEventHeaderSize = 3;

enum class Result : std::int32_t { Ok = 0, NoSuchRoom = 1, RoomFull = 2, RoomClosed = 3 };

inline constexpr int kMostMembers = 8;
/// The actor number of a room's creator, who alone may open, close, show or hide it.
inline constexpr int kCreator = 1;
inline constexpr std::size_t kLongestName = 40;
inline constexpr std::size_t kLargestProperties = 512;
inline constexpr int kLongestList = 12;

inline std::string Packet(Op op, const Table& body = {}) {
  return static_cast<char>(op) + EncodeTable(body);
}

inline std::string EventPacket(std::uint8_t code, const Table& content) {
  return std::string{static_cast<char>(Op::Event), 0, static_cast<char>(code)} +
         EncodeTable(content);
}

}  // namespace platform::protocol
