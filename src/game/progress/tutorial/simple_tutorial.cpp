/*
 * Plays one sequence of balloons on a node made for it, and removes that node when the sequence
 * ends.
 */
#include "game/progress/tutorial/simple_tutorial.h"

#include "engine/scene/node.h"
#include "game/save/pet/animal_data_accessor.h"
#include "game/save/user/user_data.h"

namespace game {

void SimpleTutorial::Play(TutorialMessage::Type type, engine::Action onFinished, TutorialMessage::TextArgs textArgs) {
  engine::Node& node = engine::Node::Create("SimpleTutorial");
  // Owns a copy of the caller's callback and asks for the node's removal before running it.
  const engine::Action finish = node.Bind([&node, onFinished] {
    Destroy(node);
    onFinished();
  });
  node.Add<SimpleTutorial>().Init(type, finish, std::move(textArgs));
}

void SimpleTutorial::Init(TutorialMessage::Type type, engine::Action onFinished, TutorialMessage::TextArgs textArgs) {
  _type = type;
  _onFinished = std::move(onFinished);
  _textArgs = std::move(textArgs);
}

// The message is added here and not in Init, which keeps its callback from running inside Play.
void SimpleTutorial::Start() { GetNode().Add<TutorialMessage>().Init(_type, _onFinished, _textArgs); }

void TouchGameTutorial::PlayFirstReward(engine::Action onFinished) {
  SimpleTutorial::Play(TutorialMessage::Type::TouchFirstReward, std::move(onFinished));
}

void TouchGameTutorial::PlayTouchClear(engine::Action onFinished) {
  // Names the first pet in the room, so the list must not be empty. A pet without data gives an
  // empty name.
  const auto pet = UserData::GetAnimalData(UserData::GetInRoomAnimalIds().front());
  SimpleTutorial::Play(TutorialMessage::Type::TouchFirstClear, std::move(onFinished),
                       {pet ? pet->data.name : std::string()});
}

}  // namespace game
