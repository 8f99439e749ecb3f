#pragma once

#include <deque>
#include <functional>

#include "platform/clock.h"
#include "platform/net/client/line.h"
#include "platform/net/client/room_client.h"

namespace platform {

/// Matches are rooms in a lobby of their own, and a match's line is the room's events.
class Matchmaker : public RoomClient, public std::enable_shared_from_this<Matchmaker> {
 public:
  /// Null when the server could not be reached in time, or the link to it was lost.
  using Answer = std::function<void(const RoomResponse*)>;

  Matchmaker();

  /// Makes a request as soon as the server is there and earlier ones are answered.
  void Ask(std::function<bool(RoomClient&)> request, Answer answer);
  /// Forgets all requests; they are not answered.
  void Abandon();
  void Pump();
  /// The line to the others in the match that it is in. It leaves the match when it is destroyed.
  std::unique_ptr<Line> OpenLine();

 private:
  class Relay;
  struct Question {
    std::function<bool(RoomClient&)> request;
    Answer answer;
    Ticks deadline = 0;
  };

  void OnRoomEvent(const RoomEvent& event) override;
  void OnRequestAnswered(const RoomResponse& response) override;
  void OnLinkStatusChanged(LinkStatus status) override;
  void AnswerFirst(const RoomResponse* response);

  std::deque<Question> questions;
  bool awaitingAnswer = false;
  Ticks nextConnect = 0;
  std::vector<int> others;
  std::vector<Line::Happening> happened;
};

}  // namespace platform
