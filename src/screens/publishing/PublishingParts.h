// What the publishing screens are made of.
#pragma once

#include <functional>
#include <string_view>

#include "engine/base/Geometry.h"
#include "model/records/Device.h"
#include "model/records/StoryInfo.h"

class Node;

inline constexpr float kStoryRowHeight = 150;
// A file's row, and the taller one of a file whose name takes two lines.
inline constexpr float kFileRowHeight = 125;
inline constexpr float kTwoLineFileRowHeight = 150;

// The ground of a screen, with its title on a ribbon and its close button. `box` is in window coordinates.
void addTitledFrame(Node* panel, Rect box, std::string_view title, std::function<void()> onClose);
// The hollow that a list lies in. Gives the box for the list.
Rect addListWell(Node* parent, Rect box);
// Cover, title, status and price. The right end of the row is left free for a control.
void buildStoryRow(Node* row, const Record::StoryInfo& story, bool isChosen = false);
// Symbol, name, length and size.
void buildFileRow(Node* row, const Record::FileInfo& file, bool isVideo);
// How tall a row of `buildFileRow` is for this file's name.
float fileRowHeight(const Record::FileInfo& file, float rowWidth);
// A captioned button with a symbol on its left end.
Node* addSymbolButton(Node* parent, std::string_view caption, std::string_view picture, std::string_view symbol,
                      Vec2 position, std::function<void()> onTap);
// "3 / 20 places used in all": every upload that is waiting or passed, whatever its tab
std::string usedPlacesText();
