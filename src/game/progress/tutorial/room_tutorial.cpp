/*
 * Plays the tutorials for the pet's arrival and for the first stroke. The first alternates
 * balloons with a pause: each message moves the machine on through its callback, and the caller
 * hears of it on entering Finish. The second is a single message that also passes each balloon's
 * number on as an event.
 */
#include "game/progress/tutorial/room_tutorial.h"

#include "engine/scene/node.h"
#include "game/foundation/flow/event_notifier.h"
#include "game/foundation/flow/fsm.h"
#include "game/progress/tutorial/tutorial_message.h"

namespace game {

enum class RoomTutorialStates { Msg1st, DogMotion, Msg2nd, Finish };

class RoomTutorialFSM final : public FSM<RoomTutorialStates> {
 public:
  RoomTutorialFSM(std::string animalName, engine::Action onFinished)
      : _onFinished(std::move(onFinished)), _msgArgs{std::move(animalName)} {
    FSM_BIND_STATES(Msg1st, DogMotion, Msg2nd, Finish);
  }

  void Terminate() override { Destroy(_obj); }

 private:
  static constexpr float kWatchSeconds = 3;

  void InitMsg1st() { Say("Room1st", TutorialMessage::Type::Room1st, States::DogMotion); }
  void ExecMsg1st() {}
  void ExecDogMotion() {
    // The one step that goes by the clock; the others wait for their message to end.
    if (StateTime() > kWatchSeconds) SetNextState(States::Msg2nd);
  }
  void InitMsg2nd() { Say("Room2nd", TutorialMessage::Type::Room2nd, States::Finish); }
  void ExecMsg2nd() {}
  void InitFinish() { _onFinished(); }
  void ExecFinish() {}

  void Say(const char* nodeName, TutorialMessage::Type type, States next) {
    // One message at a time: the node of the previous one goes before the next is made, and
    // Terminate removes the last.
    Destroy(_obj);
    _obj = engine::Node::Create(nodeName);
    _obj->Add<TutorialMessage>().Init(type, Bind([this, next] { SetNextState(next); }), _msgArgs);
  }

  engine::Action _onFinished;
  TutorialMessage::TextArgs _msgArgs;
  engine::Ref<engine::Node> _obj;
};

std::unique_ptr<FSMBase> RoomTutorial::CreateFSM() { return std::make_unique<RoomTutorialFSM>(AnimalName, OnFinished); }

void FirstTouchTutorial::Start() {
  _obj = engine::Node::Create("FirstTouch");
  TutorialMessage& message = _obj->Add<TutorialMessage>();
  // `_onFinished` is handed over here, so Init has to be called before Start runs.
  message.Init(TutorialMessage::Type::FirstTouch, _onFinished);
  message.OnPressedKey([](int balloon) { EventNotifier::Notify(Event::Tutorial_FirstTouch, balloon); });
}

void FirstTouchTutorial::OnDestroy() { Destroy(_obj); }

}  // namespace game
