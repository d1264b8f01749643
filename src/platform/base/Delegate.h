#pragma once

#include <type_traits>

namespace rz {

/// An owner and one of its methods. Unlike `std::function` it has an identity, so it can be found again in a list, and
/// it never allocates. The method may take all of the arguments or none.
template <class... Args>
class Delegate {
public:
    /// What a call runs, handed the owner.
    using Function = void (*)(void*, Args...);

    Delegate() = default;

    template <auto Method, class Owner>
    static Delegate Bind(Owner* owner) {
        using Class = typename ClassOf<decltype(Method)>::Type;
        // Binding through the method's own class gives one identity, from whichever subclass the owner is seen.
        const Class* object = owner;
        return Delegate(const_cast<Class*>(object), &CallMethod<Method, Class>);
    }

    /// A free or static function.
    template <auto Function>
    static Delegate Bind() {
        return Delegate(nullptr, [](void*, Args... args) { Function(args...); });
    }

    /// A function that is handed `target` as it stands: for an owner that finds itself from an address of its own
    /// choosing.
    static Delegate Raw(void* target, Function call) { return Delegate(target, call); }

    /// A lambda or other callable, which must outlive the delegate.
    template <class Callable>
    static Delegate Refer(Callable& callable) {
        return Delegate(const_cast<std::remove_const_t<Callable>*>(&callable),
                        [](void* target, Args... args) { (*static_cast<Callable*>(target))(args...); });
    }

    void operator()(Args... args) const { Call(Target, args...); }
    /// The owner, or the callable; null for a free function.
    [[nodiscard]] void* Object() const { return Target; }
    /// Null for an empty delegate.
    [[nodiscard]] Function Callee() const { return Call; }
    explicit operator bool() const { return Call != nullptr; }
    friend bool operator==(const Delegate&, const Delegate&) = default;

private:
    template <class>
    struct ClassOf;
    template <class Member, class Class>
    struct ClassOf<Member Class::*> {
        using Type = Class;
    };

    template <auto Method, class Class>
    static void CallMethod(void* target, [[maybe_unused]] Args... args) {
        if constexpr (std::is_invocable_v<decltype(Method), Class*, Args...>) {
            (static_cast<Class*>(target)->*Method)(args...);
        } else {
            (static_cast<Class*>(target)->*Method)();
        }
    }

    Delegate(void* target, Function call) : Target(target), Call(call) {}

    void* Target = nullptr;
    Function Call = nullptr;
};

}  // namespace rz
