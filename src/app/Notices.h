#pragma once

// The dashboard's tip, slogan and notice line.
void RotateTips();
void PickSlogan();
// Requests the maker's notice list (asynchronously).
void FetchNoticeList();
