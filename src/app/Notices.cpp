#include "app/Notices.h"

// The dashboard keeps its defined tip, slogan and notice until the notices are built.
void RotateTips() {}
void PickSlogan() {}
void FetchNoticeList() {}
