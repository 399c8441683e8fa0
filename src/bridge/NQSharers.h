#pragma once

#include <cstddef>
#include <string_view>

#include "bridge/NQJni.h"

/// Sharing. A picture is given by its full path.
struct NQSharers {
    static bool isSupportNativeShare() { return true; }
    static void showNativeShareUI(std::string_view text, std::string_view picture) {
        showNativeShareUIJNI(text, picture);
    }
    static void saveToAlbumWithFile(std::string_view picture) { saveToAlbumWithFileJNI(picture); }
    static void shareByEmailWithFile(std::string_view picture) { shareByEmailWithFileJNI(picture); }
    static void showPickPhotoWindow() { showPickPhotoWindowJNI(); }
    static void showLoadingIndicator() { showLoadingIndicatorJNI(); }
    static void hideLoadingIndicator() { hideLoadingIndicatorJNI(); }

    // The Java part has no counterpart of these.
    static void pictureDidSave(int /*result*/) {}
    static void showActivity(std::string_view /*text*/) {}
    static void hideActivity() {}
    static void shareToTwitterWithFile(std::string_view /*picture*/) {}
    static void shareToFaceBookWithFile(std::string_view /*picture*/) {}
    static void photoIsPickedWithPath(std::string_view /*picture*/) {}
    static void photoIsPickedWithData(const void* /*data*/, std::size_t /*size*/) {}
};
