#include "multiplayer/match_link.h"

#include "multiplayer/network_handler.h"
#include "platform/log.h"

namespace wex {
Ref<GameLogic> MatchLink::Session() {
  return NetworkHandler::Instance ? NetworkHandler::Instance->GameLogicScript : nullptr;
}

void MatchLink::RegisterHandlers() {
  const auto handle = [this](short id, void (MatchLink::*operation)(const Message&)) {
    const Handler handler = std::bind_front(operation, this);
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

void MatchLink::SendAddZombieMessage() { SendToOpponent(ADD_ZOMBIE, Message::Integer(ADD_ZOMBIE)); }

void MatchLink::SendAddSuperZombieMessage() {
  SendToOpponent(ADD_SUPER_ZOMBIE, Message::Integer(ADD_SUPER_ZOMBIE));
}

void MatchLink::AddZombieMessage(const Message& message) { AddNewZombies(message, false); }

void MatchLink::AddSuperZombieMessage(const Message& message) { AddNewZombies(message, true); }

void MatchLink::AddNewZombies(const Message& message, bool super) {
  if (NetworkHandler::Instance && message.ReadInteger() && rivalZombies.Admit(super)) {
    NetworkHandler::Instance->AddNewZombies(super);
  }
}

void MatchLink::OnConnectFailed(platform::LinkError error) {
  platform::Log(std::string("Could not connect to server: ") + NameOf(error));
}

}  // namespace wex
