#pragma once

/// The steps that `Engine::RunFrame` asks of each facility, in the order of a frame.
namespace platform::frame {

void AdvanceClock();
void ReadInput();

/// True, and the clock is inside a step, while another physics step is due in this frame.
bool BeginPhysicsStep();
void ReadPhysicsInput();
/// Moves the bodies and delivers their contacts.
void Simulate();
void EndPhysicsStep();
/// How far the frame is from the last physics step to the next, from 0 to 1.
float PhysicsStepFraction();

void DeliverPointerEvents();
void Animate();
/// Puts each canvas that follows the camera where the camera is.
void PlaceCanvases();
/// Pass 0 reports presses; pass 1 is the one that is drawn.
void BeginGuiPass(int pass);
/// Before each component's `GuiPass`.
void ResetGuiColor();
void InterpolateBodies();
void AdvanceAudio();

void ChangeSceneIfDue();

}  // namespace platform::frame
