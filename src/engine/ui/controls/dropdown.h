#pragma once

#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/ui/controls/control.h"

namespace engine {

class Node;
class ScrollArea;
class Text;

/// One of several options. A tap opens a copy of `list`, an inactive canvas with a scroll area whose content holds
/// one toggle to be copied for each option. A button on the list's root, or behind it, closes it unchanged.
class Dropdown : public Control {
 public:
  void Declare(Fields& fields) override;
  void OnEnable() override { ShowCaption(); }
  void OnDisable() override;
  void OnPointerClick(const PointerEvent& event) override;

  const std::vector<std::string>& Options() const { return _options; }
  void SetOptions(std::vector<std::string> options);

  int Value() const { return _value; }
  /// Clamps it, and tells `onValueChanged` of a change.
  void SetValue(int value);
  void SetValueSilently(int value);

  void Open();
  void Close();

  Signal<int> onValueChanged;

 protected:
  virtual void OnListOpened(ScrollArea& /*list*/) {}

 private:
  void ShowCaption();
  void AddItems(ScrollArea& area);
  void PlaceOnScreen(ScrollArea& area) const;

  std::vector<std::string> _options;
  int _value = 0;
  Ref<Text> _caption;
  Ref<Node> _list;
  Ref<Node> _openList;
};

}  // namespace engine
