#pragma once

#include <map>
#include <string>

namespace engine {

/// What the system lets the program use, by the system's name for each. A desktop grants everything; a script or a
/// test can make it refuse.
class Permissions {
 public:
  enum class Answer { Granted, Refused, RefusedForGood };

  static bool IsGranted(const std::string& name) { return AnswerFor(name) == Answer::Granted; }
  /// Whether the system would still put the question to the player.
  static bool MayAskAgain(const std::string& name) { return AnswerFor(name) == Answer::Refused; }

  /// Puts the question without waiting for the answer. A desktop has none to put.
  static void Request(const std::string& /*name*/) {}

  static void Pretend(const std::string& name, Answer answer) { _answers[name] = answer; }

 private:
  static Answer AnswerFor(const std::string& name) {
    const auto found = _answers.find(name);
    return found == _answers.end() ? Answer::Granted : found->second;
  }

  static inline std::map<std::string, Answer> _answers;
};

}  // namespace engine
