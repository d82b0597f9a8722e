// Lets the user walk through the own folders and choose a file. Pictures show themselves.
#pragma once

#include <vector>

#include "host/desktop/Sheet.h"

class FileSheet : public Sheet {
public:
    struct Request {
        std::string title;
        // There is no way up from here. Both folders end with "/".
        std::string topFolder;
        std::string firstFolder;
        // With their dots, in lower case.
        std::vector<std::string> extensions;
        std::function<void(const std::string& path)> onChosen;
    };

    static FileSheet* create(Request request) { return new FileSheet(std::move(request)); }

private:
    struct Entry {
        std::string name;
        bool isFolder;
    };

    explicit FileSheet(Request request);

    void enterFolder(const std::string& folder);
    void showPage(int page);
    Node* makeTile(const Entry& entry) const;
    void addNavigation(Menu* menu);
    int getPageCount() const;

    Request request_;
    std::string folder_;
    std::vector<Entry> entries_;
    int page_ = 0;
    Node* content_;
};
