/*
 * Turns the text field into a slot number and the buttons into saves and loads of that slot. A
 * free slot is saved at once; for a taken one the number is put aside and the confirmation shown,
 * and the yes handler finishes the job. Both paths end in the same private save, which reports
 * success.
 */
#include "ui/popups/ui_save_load.h"

#include <limits>

#include "framework/hub/game_mgr.h"
#include "framework/maps/save_load_map_mgr.h"
#include "framework/pool/simple_pool.h"
#include "framework/utils/file_ultil.h"
#include "framework/views/find_descendant.h"
#include "framework/views/popup_mgr.h"
#include "sandbox/gameplay/gameplay_mgr.h"

namespace Bramwick {

using namespace PyxenFramework;

namespace {
GameplayMgr& sandbox() { return *GameMgr::Instance().gameplayMgr; }
}  // namespace

void UISaveLoad::GetAllComponents() {
  goPopupConfirm = &findDescendant(node(), kConfirm);
  inputFieldIndexMap = findDescendant(node(), kField).require<engine::InputField>();
  goPopupConfirm->setActive(false);
  // Matches the initial indexMap of 0, so field and slot agree without relying on the change
  // event.
  inputFieldIndexMap->setText("0");
}

void UISaveLoad::onButton(const char* name, void (UISaveLoad::*handler)()) {
  // The member pointer is captured by value and outlives this call; the name serves only the
  // lookup.
  findDescendant(node(), name).require<engine::Button>().onClick.subscribe(this, [this, handler] {
    (this->*handler)();
  });
}

void UISaveLoad::SetUIEvents() {
  inputFieldIndexMap->onValueChanged.subscribe(this,
                                               [this](const std::string& text) { OnIndexMapChanged(text); });
  onButton("bt_save", &UISaveLoad::OnClickSave);
  onButton("bt_load", &UISaveLoad::OnClickLoad);
  onButton("bt_yes", &UISaveLoad::OnClickYes);
  onButton("bt_no", &UISaveLoad::OnClickNo);
  onButton("bt_align_verticle", &UISaveLoad::AlignVertical);
  onButton("bt_align_horizontal", &UISaveLoad::AlignHorizontal);
  findDescendant(node(), "bt_close").require<engine::Button>().onClick.subscribe(this, [this] {
    SimplePool::Despawn(&node());
  });
}

void UISaveLoad::OnIndexMapChanged(const std::string& text) {
  // The range is checked before the cast, so nothing wraps. Text that gives no int leaves the slot
  // alone: going from 12 straight to 99999999999 keeps 12.
  if (const auto parsed = engine::parseInteger(text);
      parsed && *parsed >= std::numeric_limits<int>::min() && *parsed <= std::numeric_limits<int>::max())
    indexMap = static_cast<int>(*parsed);
}

void UISaveLoad::OnClickSave() {
  if (FileUltil::IsFileExists(SaveLoadMapMgr::MapPath(indexMap))) {
    slotToOverwrite_ = indexMap;
    goPopupConfirm->setActive(true);
    return;
  }
  save(indexMap);
}

void UISaveLoad::OnClickYes() {
  goPopupConfirm->setActive(false);
  // Without a pending slot, yes only hides the panel.
  if (!slotToOverwrite_) return;
  const int slot = *slotToOverwrite_;
  // Cleared before saving, so one confirmation allows one save and a second yes writes nothing.
  slotToOverwrite_.reset();
  save(slot);
}

void UISaveLoad::OnClickNo() {
  goPopupConfirm->setActive(false);
  // Forgetting the slot keeps a later yes from writing to it.
  slotToOverwrite_.reset();
}

void UISaveLoad::save(int slot) {
  // A failed save says so itself.
  if (sandbox().SavecurrentMap(slot))
    GameMgr::Instance().popupMgr->ShowPopupText(kSaveDone, CanvasType::CanvasPopupGeneral);
}

void UISaveLoad::OnClickLoad() { sandbox().LoadMap(indexMap); }

}  // namespace Bramwick
