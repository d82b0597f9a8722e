// The plate at the top of the page player: whose story it is, its title, and how far it has been told.
#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "model/records/UserData.h"

class Label;
class ProgressBar;

class PageTrail : public Node {
public:
    static PageTrail* create(const std::string& title, const Record::UserData& owner) {
        return new PageTrail(title, owner);
    }

    void setPageNum(int pageNum);
    // `share` of the page has been told, from 0 to 1.
    void showProgress(int page, float share);

private:
    PageTrail(const std::string& title, const Record::UserData& owner);

    int pageNum_ = 1;
    int shownPage_ = 0;
    ProgressBar* fill_;
    Label* pageLabel;
};
