/*
 * Forwards a component's calls to whoever does the work: messages go to the owning object, delayed
 * calls and routines to their schedulers, a changed enabled flag to World. Receive is the other
 * end of a named call and looks the name up in the class's method table. The name, tag and message
 * calls also work without an owner; transform() needs one.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/InvokeScheduler.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// name() and tag() return references, so the case without an owner needs a string that outlives
// the call.
const std::string& NoName() {
    static const std::string empty;
    return empty;
}

}  // namespace

Component::~Component() = default;

Transform& Component::transform() const {
    return owner_->transform();
}
const std::string& Component::name() const {
    return owner_ ? owner_->name() : NoName();
}
const std::string& Component::tag() const {
    return owner_ ? owner_->tag() : NoName();
}
bool Component::CompareTag(std::string_view tag) const {
    return owner_ && owner_->CompareTag(tag);
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag is already changed here, so World finds the new state on the component.
    if (owner_) World::Get().Refresh(*this);
}

bool Component::isActiveAndEnabled() const {
    // The flag alone is not enough: a component that is destroyed, has no owner or sits on an
    // inactive object gives false.
    return alive() && enabled_ && owner_ && owner_->activeInHierarchy();
}

bool Component::HasBound(std::string_view name) const {
    return methods_ && methods_->Has(name);
}

bool Component::Receive(std::string_view name, const MessageArg& arg) {
    if (!methods_) return false;
    const MethodInvoker* invoke = methods_->Find(name);
    if (!invoke) return false;
    (*invoke)(*this, name, arg);
    return true;
}

void Component::ExpectMethod(std::string_view name, std::string_view wiredBy) {
    if (HasBound(name)) return;
    Log::Error("{}: '{}' has no method \"{}\" to call", wiredBy, this->name(), name);
}

namespace detail {

void LogWrongArgument(const Component& self, std::string_view name, std::string_view expected,
                      const MessageArg& got) {
    Log::Error("SendMessage '{}' on '{}': the method takes {}, the message carries {}; not called", name,
               self.name(), expected, MessageArgTypeName(got));
}

}  // namespace detail

void Component::SendMessage(std::string_view name, MessageArg arg, SendMessageOptions options) const {
    // Without an owner the message is dropped and nothing is logged here, whatever the options
    // say.
    if (owner_) owner_->SendMessage(name, std::move(arg), options);
}

void Component::SendMessage(std::string_view name, SendMessageOptions options) const {
    // The empty braces build the same empty argument as the default of the longer form.
    SendMessage(name, {}, options);
}

void Component::BroadcastMessage(std::string_view name, MessageArg arg, SendMessageOptions options) const {
    if (owner_) owner_->BroadcastMessage(name, std::move(arg), options);
}

void Component::BroadcastMessage(std::string_view name, SendMessageOptions options) const {
    BroadcastMessage(name, {}, options);
}

void Component::Invoke(std::string_view name, float seconds) {
    // A repeat rate of 0 stands for a single call.
    InvokeScheduler::Get().Add(*this, name, seconds, 0.0f);
}

void Component::InvokeRepeating(std::string_view name, float seconds, float repeatRate) {
    // Written as a negation so that NaN, for which the comparison is false, is caught too.
    if (!(repeatRate > 0.0f)) {
        Log::Warning(fmt::format("InvokeRepeating '{}' on '{}': repeat rate {} is not positive, calling once",
                                 name, this->name(), repeatRate));
        repeatRate = 0.0f;
    }
    InvokeScheduler::Get().Add(*this, name, seconds, repeatRate);
}

void Component::CancelInvoke() {
    InvokeScheduler::Get().Cancel(*this);
}
void Component::CancelInvoke(std::string_view name) {
    InvokeScheduler::Get().Cancel(*this, name);
}
bool Component::IsInvoking() const {
    return InvokeScheduler::Get().IsInvoking(*this);
}
bool Component::IsInvoking(std::string_view name) const {
    return InvokeScheduler::Get().IsInvoking(*this, name);
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    return RoutineScheduler::Get().Start(*this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) {
    // The handle alone picks the routine; this component is not passed on.
    RoutineScheduler::Get().Stop(handle);
}
void Component::StopAllCoroutines() {
    RoutineScheduler::Get().StopAll(*this);
}

}  // namespace engine
