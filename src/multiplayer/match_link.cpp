/*
 * Carries the messages between the two players of a match, in both directions. RegisterHandlers
 * ties each id to an operation and puts a check of the payload in front of it. What fails the
 * check, or has an unknown id from a connection that is not local, goes to Refuse, which logs it
 * and drops the link. Sending goes through SendToOpponent, which picks the direction by role.
 */
#include "multiplayer/match_link.h"

#include "multiplayer/network_handler.h"
#include "platform/log.h"

namespace wex {
namespace {

/// A status is a record, and every other message holds one number.
bool IsOfItsKind(const MatchLink::Message& message) {
  const bool status = message.id == MatchLink::MyMsgType::Score;
  // Asks only whether a number can be read, so a zero passes too.
  return status ? GameInfo::Unpack(message.payload) != nullptr : message.ReadInteger().has_value();
}

}  // namespace

Ref<GameLogic> MatchLink::Session() {
  return NetworkHandler::Instance ? NetworkHandler::Instance->GameLogicScript : nullptr;
}

void MatchLink::RegisterHandlers() {
  const auto handle = [this](short id, void (MatchLink::*operation)(const Message&)) {
    const Handler handler = [this, operation](const Message& message) {
      if (!IsOfItsKind(message)) return Refuse(message, "data that is not of its kind");
      (this->*operation)(message);
    };
    // The role is read at registration, so it must be settled before RegisterHandlers is called.
    IsServer() ? RegisterServerHandler(id, handler) : RegisterClientHandler(id, handler);
  };
  handle(BEGIN_WEX, &MatchLink::OnServerReadyToBeginMessage);
  handle(BEGIN_CLIENT_WEX, &MatchLink::OnClientReadyToBeginMessage);
  handle(ADD_ZOMBIE, &MatchLink::AddZombieMessage);
  handle(ADD_SUPER_ZOMBIE, &MatchLink::AddSuperZombieMessage);
  handle(MyMsgType::Score, &MatchLink::OnStatusUpdate);
}

void MatchLink::SendToOpponent(short id, const std::string& payload) {
  IsServer() ? SendToAll(id, payload) : SendToServer(id, payload);
}

void MatchLink::SendStatusUpdate(const GameInfo& status) {
  SendToOpponent(MyMsgType::Score, status.Pack());
}

// The number only repeats the id: the receiver does not use it, but IsOfItsKind refuses a message
// without one.
void MatchLink::SendAddZombieMessage() { SendToOpponent(ADD_ZOMBIE, Message::Integer(ADD_ZOMBIE)); }

void MatchLink::SendAddSuperZombieMessage() {
  SendToOpponent(ADD_SUPER_ZOMBIE, Message::Integer(ADD_SUPER_ZOMBIE));
}

void MatchLink::AddZombieMessage(const Message& /*message*/) { AddNewZombies(false); }

void MatchLink::AddSuperZombieMessage(const Message& /*message*/) { AddNewZombies(true); }

void MatchLink::AddNewZombies(bool super) {
  // Admit can turn a zombie down, and is asked only when there is an Instance to pass it on to.
  if (NetworkHandler::Instance && rivalZombies.Admit(super)) {
    NetworkHandler::Instance->AddNewZombies(super);
  }
}

void MatchLink::OnUnhandledMessage(const Message& message) {
  // The host's own client hears what the host sends its guest, and has no handlers.
  if (!IsLocal(message.connection)) Refuse(message, "an unknown id");
}

void MatchLink::Refuse(const Message& message, const std::string& why) {
  platform::Log("MatchLink::Refuse, message " + std::to_string(message.id) + " from " +
                message.connection.address + " has " + why + "; the link with it is dropped.");
  Disconnect(message.connection);
}

void MatchLink::OnConnectFailed(platform::LinkError error) {
  platform::Log(std::string("Could not connect to server: ") + NameOf(error));
}

}  // namespace wex
