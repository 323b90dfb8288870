#pragma once
// One load of an asset by address. It completes on the main thread after the catalogue's
// configured number of frames; a routine can wait on it (co_await wait::operation(load)), or
// a listener can be told (onCompleted). The result is null when the load failed.
#include <memory>
#include <string>

#include "platform/time/AsyncOperation.h"

namespace plat {

enum class LoadStatus { Loading, Succeeded, Failed };

template <class T>
class AsyncLoad : public AsyncOperation {
public:
    explicit AsyncLoad(std::string address) : address_(std::move(address)) {}

    const std::string& address() const { return address_; }
    LoadStatus status() const { return status_; }
    bool succeeded() const { return status_ == LoadStatus::Succeeded; }
    // Null until done, and after a failed load.
    const std::shared_ptr<const T>& result() const { return result_; }
    // Why it failed; empty otherwise.
    const std::string& error() const { return error_; }

    // Completion, driven by the catalogue.
    void finish(std::shared_ptr<const T> result, std::string error) {
        if (isDone()) return;
        result_ = std::move(result);
        error_ = std::move(error);
        status_ = result_ ? LoadStatus::Succeeded : LoadStatus::Failed;
        complete();
    }

private:
    std::string address_;
    LoadStatus status_ = LoadStatus::Loading;
    std::shared_ptr<const T> result_;
    std::string error_;
};

}  // namespace plat
