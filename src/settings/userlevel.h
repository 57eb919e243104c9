#pragma once

struct SettingsValues;

// The user level that decides how much of the document menus shows.
enum class MenuLevel { Beginner, Intermediate, Advanced, Custom };

// The values' UserLevel, compared without regard to case; an empty or
// unknown level counts as advanced, which hides nothing.
MenuLevel UserMenuLevel(const SettingsValues &values);
