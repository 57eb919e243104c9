#pragma once

class Document;
struct SettingsValues;

// Trimming one document's menus: a new window starts with every item
// visible, and a hidden submenu hides everything in it.

// Trims a new document's menus to the user's level.
void ApplyUserLevelMenus(Document &document, const SettingsValues &values);

void HideMenusForBeginner(Document &document);
void HideMenusForIntermediate(Document &document);
// The custom level: hides the groups whose switch is "off".
void ApplyMenuLevel(Document &document, const SettingsValues &values);
// Hides the rarely used tag items.
void HideRarelyUsedItems(Document &document);
