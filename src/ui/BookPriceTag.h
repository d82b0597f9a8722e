// The tilted price tag in a book cover's upper left corner, on the shelf and in the background chooser alike.
#pragma once

#include "engine/nodes/Sprite.h"
#include "model/records/Catalogue.h"

// What this user pays for a book: the VIP price for a VIP, where the book has one.
int priceOf(const Record::ReadStoryInfo& book);

// "Free", the price in yuan, or the number with a star or a diamond after it.
Sprite* makeBookPriceTag(const Record::ReadStoryInfo& book, float scale);
