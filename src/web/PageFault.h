#pragma once

// Why a web page could not be shown.
enum class PageFault {
    NoConnection, // refused, no such host, no network, no secure connection
    HttpError,    // the server answered with an error status
    NoAnswer,     // nothing came back within the answer time
};
