#pragma once

#include "multiplayer/lobby_screen.h"
#include "multiplayer/match_link.h"

namespace wex {

/// The older way to meet on a LAN: an immediate-mode screen and keys, with no beacon and no
/// matchmaker. The guest joins `networkAddress`, and each player keeps their own level.
class LegacyLanManager : public MatchLink {
 public:
  static constexpr short BeginWeXMessage = BEGIN_WEX;
  static constexpr short BeginClientWeXMessage = BEGIN_CLIENT_WEX;

  lobby_screen::Pictures pictures;
  bool comingSoon = false;

  /// S, H and C start a server, a host and a client, and X stops the host.
  void FrameStep() override;
  void GuiPass() override;
  void StopNetworkConnection();

  void OnServerLinked(const Connection& connection) override;
  void OnClientLinked(const Connection& connection) override;
  void OnServerUnlinked(const Connection& connection) override;
  void OnClientUnlinked(const Connection& connection) override;
  void OnClientFailed(const Connection& connection, int errorCode) override;
  void SendReadyToBeginMessage(int number);
  void OnServerReadyToBeginMessage(const Message& message) override;
  void OnClientReadyToBeginMessage(const Message& message) override;
  void OnStatusUpdate(const Message& message) override;
  void ServerReceiveMessage(const Message& message);

 private:
  bool CanStart() const;
  void DrawLanRow();
};

}  // namespace wex
