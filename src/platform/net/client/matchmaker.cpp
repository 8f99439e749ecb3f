/*
 * Queues requests to the room server and puts them one at a time, and offers the room it is in as
 * a `Line`. `Pump` connects, services the link and asks the next question; the room callbacks
 * answer it through `AnswerFirst`, or add to `happened`, which the relay hands out when polled.
 * `others` holds the members reported as linked. The object has to be owned by a `shared_ptr`,
 * since `Pump` and `OpenLine` take a share of it.
 */
#include "platform/net/client/matchmaker.h"

#include <utility>

#include "settings.h"

namespace platform {
namespace {

using Kind = Line::Happening::Kind;

constexpr int kMessageEvent = 0;
constexpr Ticks kPatience = 4 * kTicksPerSecond;

}  // namespace

class Matchmaker::Relay : public Line {
 public:
  explicit Relay(std::shared_ptr<Matchmaker> owner) : owner(std::move(owner)) {}
  ~Relay() override { Drop(0); }

  std::vector<Happening> Poll() override {
    // Once the matchmaker has been stopped, nobody else pumps it.
    if (owner.use_count() == 1) owner->Service();
    return std::exchange(owner->happened, {});
  }

  // A match is for two, so the rest of the room is the one peer.
  bool Send(int /*peer*/, const Table& message) override {
    const bool queued = owner->RaiseEvent(kMessageEvent, message);
    owner->SendOutgoing();
    return queued;
  }

  void Drop(int /*peer*/) override {
    // Cleared before leaving, so that nothing of this match turns up on a later line.
    owner->others.clear();
    owner->happened.clear();
    owner->RequestLeave();
  }

 private:
  std::shared_ptr<Matchmaker> owner;
};

Matchmaker::Matchmaker() : RoomClient(settings::kRoomAppId, settings::kVersion, "matches") {}

void Matchmaker::Ask(std::function<bool(RoomClient&)> request, Answer answer) {
  // The patience runs from the asking, but counts just while there is no connection.
  questions.push_back({std::move(request), std::move(answer), Now() + kPatience});
}

void Matchmaker::Abandon() {
  // A question under way stays at the front, because its answer will be matched to it by position.
  questions.resize(awaitingAnswer ? 1 : 0);
  if (!awaitingAnswer) return;
  // The answer still comes, and may have put it into a match that nobody wants any more.
  questions.front().answer = [this](const RoomResponse* response) {
    if (response && response->operation != protocol::Op::ListRooms) RequestLeave();
  };
}

void Matchmaker::Pump() {
  // An answer may make the owner let go of the matchmaker in the middle of this.
  const auto keptAlive = shared_from_this();
  if (Now() >= nextConnect && Connect()) nextConnect = Now() + kPatience;
  Service();
  while (!questions.empty() && !awaitingAnswer) {
    if (IsConnectedAndReady()) {
      awaitingAnswer = questions.front().request(*this);
      // A request that could not be made is answered with null at once, and the loop goes on to
      // the next.
      if (!awaitingAnswer) AnswerFirst(nullptr);
    } else if (Now() >= questions.front().deadline) {
      AnswerFirst(nullptr);
    } else {
      break;
    }
  }
}

std::unique_ptr<Line> Matchmaker::OpenLine() { return std::make_unique<Relay>(shared_from_this()); }

void Matchmaker::OnRoomEvent(const RoomEvent& event) {
  RoomClient::OnRoomEvent(event);
  if (event.code == kMessageEvent) {
    happened.push_back({.peer = event.sender, .message = event.content});
  } else if (event.code == RoomEvent::kMemberLeft && std::erase(others, event.sender) > 0) {
    happened.push_back({Kind::Unlinked, event.sender});
  } else if (event.code == RoomEvent::kMemberJoined && CurrentRoom()) {
    // One's own entering links one to all who are there already.
    const bool own = event.sender == localMember.actorNumber;
    for (const auto& [actor, member] : CurrentRoom()->members) {
      if (member.isLocal || (!own && actor != event.sender)) continue;
      others.push_back(actor);
      happened.push_back({Kind::Linked, actor, ServerAddress()});
      SetRoomAccess(false, false);
    }
  }
}

void Matchmaker::OnRequestAnswered(const RoomResponse& response) {
  using protocol::Op;
  // Leaving is requested outside the queue, so its answer must not be taken for that of the front
  // question.
  if (awaitingAnswer && response.operation != Op::LeaveRoom) AnswerFirst(&response);
}

void Matchmaker::OnLinkStatusChanged(LinkStatus status) {
  if (status != LinkStatus::Disconnect) return;
  // Emptied first, so that nobody is reported as unlinked twice. Questions not yet put stay queued
  // for a new connection or their deadline.
  for (const int actor : std::exchange(others, {})) {
    happened.push_back({.kind = Kind::Unlinked, .peer = actor, .farewell = Farewell::TimedOut});
  }
  if (awaitingAnswer) AnswerFirst(nullptr);
}

void Matchmaker::AnswerFirst(const RoomResponse* response) {
  // The state is settled before the call, because the answer may itself call `Ask` or `Abandon`.
  awaitingAnswer = false;
  const Answer answer = std::move(questions.front().answer);
  questions.pop_front();
  answer(response);
}

}  // namespace platform
