// Where the user keeps pictures, music and videos. Every folder ends with "/".
#pragma once

#include <string>
#include <vector>

struct UserFolders {
    std::string home;
    std::string pictures;
    // The folders that the media scan searches.
    std::vector<std::string> media;

    // As the desktop names them, in whatever language.
    static UserFolders ofThisUser();
    static UserFolders allIn(const std::string& folder);
};

// For the host's own files, inside the app's writable folder.
std::string hostCacheFolder();
