#pragma once
// A choice among options, shown as its caption; a tap opens the list over everything else on the canvas,
// and a tap outside the list closes it again.
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/ui/visuals/ui_text.h"
#include "engine/ui/widgets/selectable.h"

namespace engine {

class Dropdown : public Selectable {
  TB_COMPONENT(Dropdown, Selectable)
 public:
  std::vector<std::string> options;
  int value = 0;
  Ref<UiText> captionText;
  /// Rows the list shows before it scrolls, and their height in canvas units.
  int visibleRows = 6;
  float rowHeight = 56;
  TB_FIELDS(options, value, captionText, visibleRows, rowHeight)

  Event<int> onValueChanged{"Dropdown.onValueChanged"};

  void OnCreate() override;
  void OnDisable() override;
  void OnPointerClick(const PointerEvent&) override;

  void setValue(int v);
  void setValueWithoutNotify(int v);
  void addOptions(const std::vector<std::string>& more);
  /// Shows the chosen option's text in the caption.
  void refreshShownValue();

  void show();
  void hide();
  bool isExpanded() const { return static_cast<bool>(list_); }
  /// The open list (its rows are named after the options), or nullptr.
  Node* list() const { return list_.get(); }

 private:
  void set(int v, bool notify);
  Node& buildBlocker(Node& canvasNode);
  /// The list's panel, placed by the control; returns the node its rows go in.
  Node& buildList(Node& canvasNode);
  void buildRow(Node& content, int index);
  Ref<Node> blocker_;
  Ref<Node> list_;
};

}  // namespace engine
