/*
 * Declares the workbench component that picks an action by a cursor and orders the pet to do it.
 * One cursor serves as the index of the shown name and as the EActions value that is sent, so the
 * table and the enum have to stay in step. The other state remembers which pet was moved to
 * another layer and what its nodes had before, so that destruction can put it back.
 */
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/layer.h"
#include "game/devtools/filter/filter_debug_script.h"

namespace game::devtools {

/// Orders the workbench's pet to do any of its actions, under the mind of the camera mode, which waits for orders.
class FilterDebugActionScript final : public engine::Component {
 public:
  /// By `EActions`.
  static constexpr std::string_view kActionNames[] = {"待機",
                                                      "震わせ",
                                                      "激おこ 吠える",
                                                      "地面を嗅ぐ",
                                                      "くしゃみ",
                                                      "左回転",
                                                      "右回転",
                                                      "足踏み",
                                                      "伸び",
                                                      "首傾げる",
                                                      "座り 待機",
                                                      "座り ちんちん",
                                                      "座り お手",
                                                      "座り おかわり",
                                                      "座り 体を舐める",
                                                      "座り 手を舐める",
                                                      "座り 体を掻く",
                                                      "座り 吠える",
                                                      "座り あくび",
                                                      "横座り 待機",
                                                      "横座り 体を舐める",
                                                      "横座り 体を掻く",
                                                      "伏せ 待機",
                                                      "横伏せ 待機",
                                                      "横伏せ 待機",
                                                      "横伏せ 体を舐める",
                                                      "横伏せ 顔を洗う",
                                                      "寝そべる",
                                                      "寝そべる 吠える",
                                                      "横寝",
                                                      "仰向け寝",
                                                      "足元を触る",
                                                      "待機",
                                                      "待機",
                                                      "激おこ 威嚇"};

  /// Adds its rows to the workbench's panel.
  void Build(DevPanel& panel, FilterDebugScript& controller);
  // Indexes the table without a range check, so actionCursor must stay within 0 to 34. Some labels
  // repeat, for example those at 0, 32 and 33, so the text alone doesn't tell which action is
  // chosen.
  std::string_view nowActionName() const;

 private:
  void Declare(engine::Fields& fields) override { fields("isHideInspector", isHideInspector); }
  void Start() override;
  void OnDestroy() override;

  engine::Routine AttachRoutine();
  engine::Routine CallRoutine();
  engine::Routine ResetRoutine();
  void ChangeLayer();
  void Move(int step);
  void OrderAction();

  // At 3 the label reads "地面を嗅ぐ" and the order sent is the EActions value 3.
  int actionCursor = 0;
  /// Set, the pet keeps its layers and its own mind, and the start writes no line.
  bool isHideInspector = false;
  engine::Ref<FilterDebugScript> _controller;
  // The pet that _oldLayers belongs to. It stays null until ChangeLayer first finds a pet, and
  // OnDestroy takes null to mean that nothing needs restoring.
  engine::Ref<engine::Node> _layeredPet;
  // One entry for a node, with the layer it had before its first change.
  std::vector<std::pair<engine::Ref<engine::Node>, engine::Layer>> _oldLayers;
  engine::Ref<engine::Text> _nameText;
};

}  // namespace game::devtools
