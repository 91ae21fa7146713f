// One state at a time, each told about a shared context as it is entered.
#pragma once

#include <concepts>
#include <utility>

template <class ContextType>
class State {
public:
    virtual ~State() = default;

    virtual void Enter() = 0;
    virtual void SetContext(ContextType context) = 0;
    virtual void Execute() = 0;
    virtual void ExecuteFixedUpdate() = 0;
    virtual void Exit() = 0;
};

// The states belong to the caller.
template <class StateType, class ContextType>
requires std::derived_from<StateType, State<ContextType>>
class StateMachine {
public:
    explicit StateMachine(ContextType sharedContext) : context(std::move(sharedContext)) {}
    virtual ~StateMachine() = default;

    virtual void ChangeState(StateType& state) {
        // Changing to the state that is already current exits it and enters it again.
        if (currentState) currentState->Exit();
        // Set before Enter runs, so a state that changes state from its own Enter is exited like
        // any other.
        currentState = &state;
        // SetContext takes the context by value, so states share changes only if ContextType
        // refers to shared data, as a pointer does.
        state.SetContext(context);
        state.Enter();
    }
    void Execute() {
        if (currentState) currentState->Execute();
    }
    void ExecuteFixedUpdate() {
        if (currentState) currentState->ExecuteFixedUpdate();
    }

    const ContextType& Context() const { return context; }
    StateType* CurrentState() const { return currentState; }

private:
    ContextType context;
    // Null until the first ChangeState. The state must stay alive for as long as it is current.
    StateType* currentState = nullptr;
};
