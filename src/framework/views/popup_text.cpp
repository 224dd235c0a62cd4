/*
 * Fills a pooled toast and hands it back. GetAllComponents stores the text widget that SetContent
 * writes through, so it has to run first.
 */
#include "framework/views/popup_text.h"

#include "engine/scene/node.h"
#include "framework/pool/simple_pool.h"
#include "framework/views/find_descendant.h"

namespace PyxenFramework {

void PopupText::GetAllComponents() {
  txt_content = &findDescendant(node(), kTextName).require<engine::UiText>();
}

void PopupText::SetContent(const std::string& text) { txt_content->setText(text); }

void PopupText::Despawn() { SimplePool::Despawn(&node()); }

}  // namespace PyxenFramework
