// Vulkan, on SDL's surface for the window. SDL loads the system's Vulkan loader when the window is made, so
// the program links none, and a PC without one fails here with a plain text instead of at start.
//
// One frame is in flight: each frame waits for the one before it, so the buffers that carry its vertices and
// texture uploads can be written again. That costs a GUI nothing it would notice.
#include "runner/vulkan_renderer.h"

#define VK_NO_PROTOTYPES
#include <vulkan/vulkan.h>
// After Vulkan's own header, whose types it then takes.
#include <SDL_vulkan.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <unordered_map>

#include "paint/texture_data.h"
#include "shader_code.h"
#include "zov_gui/runner.h"

namespace zov::gui {
namespace {

// The entry points used here, fetched through the loader that SDL found.
#define ZOV_VULKAN_FUNCTIONS(X)                \
  X(vkDestroyInstance)                         \
  X(vkEnumeratePhysicalDevices)                \
  X(vkGetPhysicalDeviceProperties)             \
  X(vkGetPhysicalDeviceQueueFamilyProperties)  \
  X(vkGetPhysicalDeviceMemoryProperties)       \
  X(vkGetPhysicalDeviceSurfaceSupportKHR)      \
  X(vkGetPhysicalDeviceSurfaceCapabilitiesKHR) \
  X(vkGetPhysicalDeviceSurfaceFormatsKHR)      \
  X(vkGetPhysicalDeviceSurfacePresentModesKHR) \
  X(vkEnumerateDeviceExtensionProperties)      \
  X(vkDestroySurfaceKHR)                       \
  X(vkCreateDevice)                            \
  X(vkDestroyDevice)                           \
  X(vkGetDeviceQueue)                          \
  X(vkDeviceWaitIdle)                          \
  X(vkCreateSwapchainKHR)                      \
  X(vkDestroySwapchainKHR)                     \
  X(vkGetSwapchainImagesKHR)                   \
  X(vkAcquireNextImageKHR)                     \
  X(vkQueuePresentKHR)                         \
  X(vkQueueSubmit)                             \
  X(vkCreateImageView)                         \
  X(vkDestroyImageView)                        \
  X(vkCreateRenderPass)                        \
  X(vkDestroyRenderPass)                       \
  X(vkCreateFramebuffer)                       \
  X(vkDestroyFramebuffer)                      \
  X(vkCreateShaderModule)                      \
  X(vkDestroyShaderModule)                     \
  X(vkCreatePipelineLayout)                    \
  X(vkDestroyPipelineLayout)                   \
  X(vkCreateGraphicsPipelines)                 \
  X(vkDestroyPipeline)                         \
  X(vkCreateDescriptorSetLayout)               \
  X(vkDestroyDescriptorSetLayout)              \
  X(vkCreateDescriptorPool)                    \
  X(vkDestroyDescriptorPool)                   \
  X(vkAllocateDescriptorSets)                  \
  X(vkFreeDescriptorSets)                      \
  X(vkUpdateDescriptorSets)                    \
  X(vkCreateSampler)                           \
  X(vkDestroySampler)                          \
  X(vkCreateBuffer)                            \
  X(vkDestroyBuffer)                           \
  X(vkGetBufferMemoryRequirements)             \
  X(vkCreateImage)                             \
  X(vkDestroyImage)                            \
  X(vkGetImageMemoryRequirements)              \
  X(vkAllocateMemory)                          \
  X(vkFreeMemory)                              \
  X(vkBindBufferMemory)                        \
  X(vkBindImageMemory)                         \
  X(vkMapMemory)                               \
  X(vkCreateCommandPool)                       \
  X(vkDestroyCommandPool)                      \
  X(vkAllocateCommandBuffers)                  \
  X(vkBeginCommandBuffer)                      \
  X(vkEndCommandBuffer)                        \
  X(vkResetCommandBuffer)                      \
  X(vkCmdBeginRenderPass)                      \
  X(vkCmdEndRenderPass)                        \
  X(vkCmdBindPipeline)                         \
  X(vkCmdBindVertexBuffers)                    \
  X(vkCmdBindIndexBuffer)                      \
  X(vkCmdBindDescriptorSets)                   \
  X(vkCmdPushConstants)                        \
  X(vkCmdSetViewport)                          \
  X(vkCmdSetScissor)                           \
  X(vkCmdDrawIndexed)                          \
  X(vkCmdPipelineBarrier)                      \
  X(vkCmdCopyBufferToImage)                    \
  X(vkCmdCopyImageToBuffer)                    \
  X(vkCreateFence)                             \
  X(vkDestroyFence)                            \
  X(vkWaitForFences)                           \
  X(vkResetFences)                             \
  X(vkCreateSemaphore)                         \
  X(vkDestroySemaphore)

// One pointer for each name in the list above, null until make_instance fetches them. The list is
// expanded twice, here and there, so a name added to it is both declared and loaded.
// VK_NO_PROTOTYPES keeps Vulkan's header from declaring functions of the same names.
struct Vk {
#define ZOV_DECLARE(name) PFN_##name name = nullptr;
  ZOV_VULKAN_FUNCTIONS(ZOV_DECLARE)
#undef ZOV_DECLARE
};

// Results without a text of their own share "an error"; the number that `failed` adds still tells
// them apart. A lost device reads "Vulkan: drawing a frame failed (the graphics device was lost,
// -4)".
std::string_view name_of(VkResult result) {
  switch (result) {
    case VK_ERROR_OUT_OF_HOST_MEMORY: return "out of memory";
    case VK_ERROR_OUT_OF_DEVICE_MEMORY: return "out of graphics memory";
    case VK_ERROR_INITIALIZATION_FAILED: return "the driver would not start";
    case VK_ERROR_DEVICE_LOST: return "the graphics device was lost";
    case VK_ERROR_INCOMPATIBLE_DRIVER: return "no driver for this version of Vulkan";
    case VK_ERROR_EXTENSION_NOT_PRESENT: return "the driver lacks an extension";
    case VK_ERROR_FEATURE_NOT_PRESENT: return "the driver lacks a feature";
    case VK_ERROR_SURFACE_LOST_KHR: return "the window's surface was lost";
    case VK_ERROR_NATIVE_WINDOW_IN_USE_KHR: return "the window is already in use";
    case VK_ERROR_OUT_OF_DATE_KHR: return "the window changed";
    default: return "an error";
  }
}

// A failed call's text, as "Vulkan: <what> failed (<why>, <code>)".
tl::unexpected<Error> failed(std::string_view what, VkResult result) {
  return fail("Vulkan: {} failed ({}, {})", what, name_of(result), static_cast<int>(result));
}

// In the renderer's members, which learn from it whether the device was lost.
#define ZOV_VK_TRY(what, call) ZOV_TRY(check(what, (call)))

// 1 MiB, the least that reserve makes, so small frames of slightly different sizes do not each
// need a new buffer.
constexpr VkDeviceSize first_buffer_size = 1 << 20;
// Each texture takes one set, and so does the white pixel; the 257th held at a time makes
// allocate_set open a second pool.
constexpr std::uint32_t sets_per_pool = 256;

// Plain handles with no destructor: a copy shares them, and destroy(Buffer&) is what gives them
// back. A size of 0 stands for no usable buffer, which is why the first reserve makes one.
struct Buffer {
  VkBuffer buffer = VK_NULL_HANDLE;
  VkDeviceMemory memory = VK_NULL_HANDLE;
  VkDeviceSize size = 0;
  std::uint8_t* mapped = nullptr;
};

// The graphics card's copy of a texture.
struct Upload {
  // Weak, so the card's copy does not keep the picture alive. It is expired both in a new entry
  // and after the picture is gone, and texture_set treats the two alike.
  std::weak_ptr<TextureData> source;
  VkImage image = VK_NULL_HANDLE;
  VkDeviceMemory memory = VK_NULL_HANDLE;
  VkImageView view = VK_NULL_HANDLE;
  // Names the view and the sampler together, so binding it is all that a draw needs to change the
  // picture.
  VkDescriptorSet set = VK_NULL_HANDLE;
  // The pool that the set came from, which is needed to free it.
  VkDescriptorPool pool = VK_NULL_HANDLE;
  int width = 0;
  int height = 0;
  Filter filter = Filter::linear;
  // How far this copy has followed its source: another version means that all pixels are copied
  // again, a longer patch list just the patches from `patch_count` on.
  std::uint64_t version = 0;
  std::size_t patch_count = 0;
};

// A frame runs through draw, which takes a window image and records the commands, then perhaps
// read_pixels, then present. `image_index_` links them: it is set while a frame is recorded and
// waits to be shown, and while it is empty the other two do nothing. start must succeed before any
// of them. A lost device is replaced along with what was made from it, while the instance and the
// surface stay; a frame's failure that this does not mend is kept in `failure_` and ends the
// drawing.
class VulkanRenderer final : public Renderer {
 public:
  // Makes nothing of Vulkan's yet: that can fail, and start can return the reason.
  VulkanRenderer(SDL_Window* window, bool vsync) : window_(window), vsync_(vsync) {
    // One white pixel lets triangles without a texture go through the same pipeline and set layout
    // as the textured ones.
    white_pixels_.image = Image::filled(1, 1, Color{255, 255, 255, 255});
    white_pixels_.filter = Filter::nearest;
  }
  VulkanRenderer(const VulkanRenderer&) = delete;
  ~VulkanRenderer() override {
    // Children go before their parents: what the device made, the device, the surface, the
    // instance. The tests cover a start that stopped half-way.
    drop_device();
    if (surface_) vk_.vkDestroySurfaceKHR(instance_, surface_, nullptr);
    if (instance_) vk_.vkDestroyInstance(instance_, nullptr);
  }

  Result<> start() {
    // The surface is made from the instance, and a device is chosen by whether it can show on the
    // surface, so the three steps keep this order.
    ZOV_TRY(make_instance());
    if (!SDL_Vulkan_CreateSurface(window_, instance_, &surface_))
      return fail("Vulkan: {}", sdl_error_text(SDL_GetError()));
    return make_device();
  }

  std::string adapter_name() const override { return adapter_name_; }
  Result<> state() const override {
    if (failure_.empty()) return {};
    return fail(failure_);
  }

  void draw(const DrawData& frame, Color background) override {
    if (!failure_.empty()) return;
    // Success does not promise an image: with a minimised window record returns without one, and
    // present then has nothing to do.
    auto drawn = record(frame, background);
    // A lost device is made anew, as a reset graphics card is, and the frame drawn again on it.
    if (!drawn && lost_device_ && make_device_again()) drawn = record(frame, background);
    // This is the first attempt's error when the device was not lost or could not be remade, and
    // the second attempt's otherwise.
    if (!drawn) fail_for_good(drawn.error().message);
  }

  // Empty where the window's images cannot be read.
  Screenshot read_pixels() override {
    Screenshot shot;
    if (!image_index_ || !readable_) return shot;
    // This already submits the frame; present then finds it submitted and shows it without drawing
    // again.
    if (auto read = read_image(shot); !read) {
      end_frame_after(read.error());
      return {};
    }
    return shot;
  }

  void present() override {
    if (!image_index_) return;
    // show runs only when submit has succeeded, since it waits for a semaphore that the submitted
    // commands signal.
    const auto shown = submit().and_then([&] { return show(); });
    if (!shown) return end_frame_after(shown.error());
    image_index_.reset();
  }

  void forget_textures() override {
    // The last frame may still be reading these images, and an image in use must not be destroyed.
    // A later frame that needs one of the textures finds no entry and uploads it in full.
    if (device_) vk_.vkDeviceWaitIdle(device_);
    for (auto& [key, upload] : uploads_) destroy(upload);
    uploads_.clear();
  }

 private:
  // One for each swapchain image. The image belongs to the swapchain and goes with it; the other
  // three are made by make_swapchain and destroyed by drop_swapchain. `drawn` is kept by image and
  // not by frame, because the fence tells when the drawing is over but not when the system has
  // finished waiting for the semaphore.
  struct Target {
    VkImage image = VK_NULL_HANDLE;
    VkImageView view = VK_NULL_HANDLE;
    VkFramebuffer framebuffer = VK_NULL_HANDLE;
    VkSemaphore drawn = VK_NULL_HANDLE;  // its frame is drawn and may be shown
  };

  struct Frame {
    VkCommandBuffer commands = VK_NULL_HANDLE;
    // Signalled when the device has finished the submitted commands; after that the command buffer
    // and the buffers here may be written again.
    VkFence done = VK_NULL_HANDLE;
    // Signalled when the system has let go of the image that was acquired.
    VkSemaphore acquired = VK_NULL_HANDLE;
    Buffer vertices, indices, staging, readback;
    std::vector<Buffer> retired;  // too small for this frame's uploads, freed when it has been drawn
  };

  // A result other than success, as a failure that says whether the device was lost.
  Result<> check(std::string_view what, VkResult result) {
    // Positive codes such as VK_SUBOPTIMAL_KHR and VK_INCOMPLETE count as failures too, so record
    // and show sort out the ones they accept before they call this. `lost_device_` stays set until
    // make_device_again clears it.
    if (result == VK_SUCCESS) return {};
    if (result == VK_ERROR_DEVICE_LOST) lost_device_ = true;
    return failed(what, result);
  }

  // --- Making and dropping ---

  Result<> make_instance() {
    auto* const get_proc = reinterpret_cast<PFN_vkGetInstanceProcAddr>(SDL_Vulkan_GetVkGetInstanceProcAddr());
    if (!get_proc) return fail("Vulkan: {}", sdl_error_text(SDL_GetError()));
    // Asked twice, as Vulkan's own lists are further down: first for the number, then for that
    // many entries.
    unsigned count = 0;
    if (!SDL_Vulkan_GetInstanceExtensions(window_, &count, nullptr))
      return fail("Vulkan: {}", sdl_error_text(SDL_GetError()));
    std::vector<const char*> extensions(count);
    SDL_Vulkan_GetInstanceExtensions(window_, &count, extensions.data());

    // Fetched with a null instance, as none exists yet, and therefore kept out of the list, which
    // is loaded through `instance_`.
    auto* const create_instance =
        reinterpret_cast<PFN_vkCreateInstance>(get_proc(VK_NULL_HANDLE, "vkCreateInstance"));
    if (!create_instance) return fail("Vulkan: the loader offers no vkCreateInstance");
    const VkApplicationInfo application{.sType = VK_STRUCTURE_TYPE_APPLICATION_INFO,
                                        .pApplicationName = "ZOVELTA KARAOKE",
                                        .apiVersion = VK_API_VERSION_1_0};
    const VkInstanceCreateInfo info{.sType = VK_STRUCTURE_TYPE_INSTANCE_CREATE_INFO,
                                    .pApplicationInfo = &application,
                                    .enabledExtensionCount = count,
                                    .ppEnabledExtensionNames = extensions.data()};
    if (const VkResult made = create_instance(&info, nullptr, &instance_); made != VK_SUCCESS)
      return failed("making an instance", made);
      // Fetched through the instance, device calls pass the loader's dispatch, which costs a GUI nothing.
#define ZOV_LOAD(name)                                                 \
  vk_.name = reinterpret_cast<PFN_##name>(get_proc(instance_, #name)); \
  if (!vk_.name) return fail("Vulkan: the loader offers no {}", #name);
    // The macro returns from this function at the first name that is missing, so after a
    // successful start no pointer in `vk_` is null.
    ZOV_VULKAN_FUNCTIONS(ZOV_LOAD)
#undef ZOV_LOAD
    return {};
  }

  Result<> choose_adapter() {
    std::uint32_t count = 0;
    ZOV_VK_TRY("listing the graphics devices", vk_.vkEnumeratePhysicalDevices(instance_, &count, nullptr));
    std::vector<VkPhysicalDevice> devices(count);
    ZOV_VK_TRY("listing the graphics devices",
               vk_.vkEnumeratePhysicalDevices(instance_, &count, devices.data()));
    // A graphics card before one inside the processor, and either before one that draws in software.
    const auto rank = [](VkPhysicalDeviceType type) {
      switch (type) {
        case VK_PHYSICAL_DEVICE_TYPE_DISCRETE_GPU: return 0;
        case VK_PHYSICAL_DEVICE_TYPE_INTEGRATED_GPU: return 1;
        case VK_PHYSICAL_DEVICE_TYPE_VIRTUAL_GPU: return 2;
        case VK_PHYSICAL_DEVICE_TYPE_CPU: return 3;
        default: return 4;
      }
    };
    // Worse than any rank above, so the first usable device is taken whatever its kind. With an
    // integrated device listed first and two cards after it, ranks 1, 0, 0, the first card wins:
    // an equal rank does not replace the choice.
    int best_rank = 5;
    for (const VkPhysicalDevice device : devices) {
      VkPhysicalDeviceProperties properties;
      vk_.vkGetPhysicalDeviceProperties(device, &properties);
      const auto family = queue_family(device);
      // Whether a device can be used is settled before its rank counts, as a strong card that
      // cannot show in this window must not win.
      if (!family || !has_swapchain(device) || rank(properties.deviceType) >= best_rank) continue;
      best_rank = rank(properties.deviceType);
      adapter_ = device;
      family_ = *family;
      adapter_name_ = properties.deviceName;
    }
    // `adapter_` has to be null on entry for this test to work; make_device_again clears it first.
    if (!adapter_) return fail("Vulkan: no graphics device can draw into this window");
    return {};
  }

  // One that draws and can show on the window's surface.
  std::optional<std::uint32_t> queue_family(VkPhysicalDevice device) const {
    // One family has to do both, because a single queue draws and presents. That also spares the
    // images any change of owner between families.
    std::uint32_t count = 0;
    vk_.vkGetPhysicalDeviceQueueFamilyProperties(device, &count, nullptr);
    std::vector<VkQueueFamilyProperties> families(count);
    vk_.vkGetPhysicalDeviceQueueFamilyProperties(device, &count, families.data());
    for (std::uint32_t i = 0; i < count; ++i) {
      // Stays false if the question itself fails, and the family is then not taken.
      VkBool32 shows = VK_FALSE;
      vk_.vkGetPhysicalDeviceSurfaceSupportKHR(device, i, surface_, &shows);
      if ((families[i].queueFlags & VK_QUEUE_GRAPHICS_BIT) && shows) return i;
    }
    return std::nullopt;
  }

  bool has_swapchain(VkPhysicalDevice device) const {
    // vkCreateDevice fails when asked for an extension that the device lacks, so devices without
    // this one are ruled out beforehand.
    std::uint32_t count = 0;
    vk_.vkEnumerateDeviceExtensionProperties(device, nullptr, &count, nullptr);
    std::vector<VkExtensionProperties> extensions(count);
    vk_.vkEnumerateDeviceExtensionProperties(device, nullptr, &count, extensions.data());
    return std::ranges::any_of(extensions, [](const VkExtensionProperties& extension) {
      return std::strcmp(extension.extensionName, VK_KHR_SWAPCHAIN_EXTENSION_NAME) == 0;
    });
  }

  Result<> make_device() {
    // Also run after a loss, on the instance and surface that remain, so it chooses afresh: the
    // same adapter need not come back.
    ZOV_TRY(choose_adapter());
    vk_.vkGetPhysicalDeviceMemoryProperties(adapter_, &memory_types_);
    const float priority = 1;
    const VkDeviceQueueCreateInfo queue{.sType = VK_STRUCTURE_TYPE_DEVICE_QUEUE_CREATE_INFO,
                                        .queueFamilyIndex = family_,
                                        .queueCount = 1,
                                        .pQueuePriorities = &priority};
    const char* const extensions[] = {VK_KHR_SWAPCHAIN_EXTENSION_NAME};
    const VkDeviceCreateInfo info{.sType = VK_STRUCTURE_TYPE_DEVICE_CREATE_INFO,
                                  .queueCreateInfoCount = 1,
                                  .pQueueCreateInfos = &queue,
                                  .enabledExtensionCount = 1,
                                  .ppEnabledExtensionNames = extensions};
    ZOV_VK_TRY("opening the graphics device", vk_.vkCreateDevice(adapter_, &info, nullptr, &device_));
    vk_.vkGetDeviceQueue(device_, family_, 0, &queue_);
    // The order matters: the render pass takes the format, the pipeline takes the render pass, and
    // so do the swapchain's framebuffers.
    ZOV_TRY(choose_surface_format());
    ZOV_TRY(make_render_pass());
    ZOV_TRY(make_pipeline());
    ZOV_TRY(make_frame());
    return make_swapchain();
  }

  bool make_device_again() {
    // Cleared first, so that a loss noted from here on is the new device's.
    lost_device_ = false;
    drop_device();
    adapter_ = VK_NULL_HANDLE;
    // The error of a failed remake is dropped; the callers report the failure that led here.
    return make_device().has_value();
  }

  void drop_device() {
    // Also serves a device that was only partly set up, since Vulkan's destroy calls accept null
    // handles.
    if (!device_) return;
    // Nothing may be destroyed while the device still uses it. After a loss this returns an error,
    // which does not matter here.
    vk_.vkDeviceWaitIdle(device_);
    // Textures go before the pools further down, as destroy(Upload&) hands its set back to a pool
    // that must still exist.
    for (auto& [key, upload] : uploads_) destroy(upload);
    uploads_.clear();
    destroy(white_);
    drop_swapchain();
    // drop_swapchain leaves this standing for a successor, but a swapchain may not outlive its
    // device.
    if (swapchain_) vk_.vkDestroySwapchainKHR(device_, swapchain_, nullptr);
    // Otherwise make_swapchain would offer the dead one to the new device as its old swapchain.
    swapchain_ = VK_NULL_HANDLE;
    for (Buffer* buffer : {&frame_.vertices, &frame_.indices, &frame_.staging, &frame_.readback})
      destroy(*buffer);
    for (Buffer& buffer : frame_.retired) destroy(buffer);
    frame_.retired.clear();
    vk_.vkDestroySemaphore(device_, frame_.acquired, nullptr);
    vk_.vkDestroyFence(device_, frame_.done, nullptr);
    // Takes the command buffer with it, so that one is not freed by itself.
    vk_.vkDestroyCommandPool(device_, command_pool_, nullptr);
    frame_ = {};
    for (const VkDescriptorPool pool : pools_) vk_.vkDestroyDescriptorPool(device_, pool, nullptr);
    pools_.clear();
    for (const VkSampler sampler : samplers_) vk_.vkDestroySampler(device_, sampler, nullptr);
    vk_.vkDestroyPipeline(device_, pipeline_, nullptr);
    vk_.vkDestroyPipelineLayout(device_, layout_, nullptr);
    vk_.vkDestroyDescriptorSetLayout(device_, set_layout_, nullptr);
    vk_.vkDestroyRenderPass(device_, render_pass_, nullptr);
    vk_.vkDestroyDevice(device_, nullptr);
    device_ = VK_NULL_HANDLE;
    // The index counted images of the swapchain that is gone.
    image_index_.reset();
  }

  Result<> choose_surface_format() {
    std::uint32_t count = 0;
    ZOV_VK_TRY("reading the window's formats",
               vk_.vkGetPhysicalDeviceSurfaceFormatsKHR(adapter_, surface_, &count, nullptr));
    std::vector<VkSurfaceFormatKHR> formats(count);
    ZOV_VK_TRY("reading the window's formats",
               vk_.vkGetPhysicalDeviceSurfaceFormatsKHR(adapter_, surface_, &count, formats.data()));
    if (formats.empty()) return fail("Vulkan: the window offers no pixel format");
    // Colours are blended as they are stored, as the other renderers blend them: no sRGB format.
    format_ = formats.front();
    // The first plain 8-bit format in the driver's order wins; without one, the first format
    // listed is used as it is.
    for (const VkSurfaceFormatKHR& format : formats) {
      if (format.format == VK_FORMAT_B8G8R8A8_UNORM || format.format == VK_FORMAT_R8G8B8A8_UNORM) {
        format_ = format;
        break;
      }
    }
    // An undefined format means that the surface has no preference, so one may be named freely.
    if (format_.format == VK_FORMAT_UNDEFINED) format_ = {VK_FORMAT_B8G8R8A8_UNORM, format_.colorSpace};
    return {};
  }

  Result<> make_render_pass() {
    // The clear and the undefined initial layout drop what the image held, so a frame has to be
    // drawn whole. The pass leaves the image ready to be shown, and read_image relies on that
    // layout when it takes the image out of it and back.
    const VkAttachmentDescription target{.format = format_.format,
                                         .samples = VK_SAMPLE_COUNT_1_BIT,
                                         .loadOp = VK_ATTACHMENT_LOAD_OP_CLEAR,
                                         .storeOp = VK_ATTACHMENT_STORE_OP_STORE,
                                         .stencilLoadOp = VK_ATTACHMENT_LOAD_OP_DONT_CARE,
                                         .stencilStoreOp = VK_ATTACHMENT_STORE_OP_DONT_CARE,
                                         .initialLayout = VK_IMAGE_LAYOUT_UNDEFINED,
                                         .finalLayout = VK_IMAGE_LAYOUT_PRESENT_SRC_KHR};
    const VkAttachmentReference color{0, VK_IMAGE_LAYOUT_COLOR_ATTACHMENT_OPTIMAL};
    const VkSubpassDescription subpass{.pipelineBindPoint = VK_PIPELINE_BIND_POINT_GRAPHICS,
                                       .colorAttachmentCount = 1,
                                       .pColorAttachments = &color};
    // The image is written only once the system has let go of it.
    const VkSubpassDependency acquired{.srcSubpass = VK_SUBPASS_EXTERNAL,
                                       .dstSubpass = 0,
                                       .srcStageMask = VK_PIPELINE_STAGE_COLOR_ATTACHMENT_OUTPUT_BIT,
                                       .dstStageMask = VK_PIPELINE_STAGE_COLOR_ATTACHMENT_OUTPUT_BIT,
                                       .srcAccessMask = 0,
                                       .dstAccessMask = VK_ACCESS_COLOR_ATTACHMENT_WRITE_BIT};
    // The dependency's first stage is also the one at which submit waits for `acquired`. Without
    // that match the change out of the undefined layout could happen before the wait, while the
    // system still holds the image.
    const VkRenderPassCreateInfo info{.sType = VK_STRUCTURE_TYPE_RENDER_PASS_CREATE_INFO,
                                      .attachmentCount = 1,
                                      .pAttachments = &target,
                                      .subpassCount = 1,
                                      .pSubpasses = &subpass,
                                      .dependencyCount = 1,
                                      .pDependencies = &acquired};
    ZOV_VK_TRY("making the render pass", vk_.vkCreateRenderPass(device_, &info, nullptr, &render_pass_));
    return {};
  }

  // `codeSize` counts bytes although `pCode` points at 32-bit words, so the size must be a
  // multiple of 4. The module is the caller's to destroy.
  Result<VkShaderModule> shader(ByteSpan code) {
    // The embedded words start on a 16-byte boundary.
    const VkShaderModuleCreateInfo info{.sType = VK_STRUCTURE_TYPE_SHADER_MODULE_CREATE_INFO,
                                        .codeSize = code.size(),
                                        .pCode = reinterpret_cast<const std::uint32_t*>(code.data())};
    VkShaderModule module = VK_NULL_HANDLE;
    ZOV_VK_TRY("loading a shader", vk_.vkCreateShaderModule(device_, &info, nullptr, &module));
    return module;
  }

  Result<> make_pipeline() {
    // The one binding of a draw: picture and sampler together, which make_image writes into the
    // texture's set.
    const VkDescriptorSetLayoutBinding picture{.binding = 0,
                                               .descriptorType = VK_DESCRIPTOR_TYPE_COMBINED_IMAGE_SAMPLER,
                                               .descriptorCount = 1,
                                               .stageFlags = VK_SHADER_STAGE_FRAGMENT_BIT};
    const VkDescriptorSetLayoutCreateInfo set_info{
        .sType = VK_STRUCTURE_TYPE_DESCRIPTOR_SET_LAYOUT_CREATE_INFO,
        .bindingCount = 1,
        .pBindings = &picture};
    ZOV_VK_TRY("making the texture layout",
               vk_.vkCreateDescriptorSetLayout(device_, &set_info, nullptr, &set_layout_));
    // Eight bytes: the x and y scale from pixels to clip space that record_into pushes. The stage
    // and the size named there must agree with these.
    const VkPushConstantRange scale{VK_SHADER_STAGE_VERTEX_BIT, 0, 2 * sizeof(float)};
    const VkPipelineLayoutCreateInfo layout_info{.sType = VK_STRUCTURE_TYPE_PIPELINE_LAYOUT_CREATE_INFO,
                                                 .setLayoutCount = 1,
                                                 .pSetLayouts = &set_layout_,
                                                 .pushConstantRangeCount = 1,
                                                 .pPushConstantRanges = &scale};
    ZOV_VK_TRY("making the pipeline layout",
               vk_.vkCreatePipelineLayout(device_, &layout_info, nullptr, &layout_));

    const VkShaderModule vertex = ZOV_TRY(shader(shader_code::triangles_vert()));
    // Kept as a Result until `modules` below holds both, so that a failure here still destroys the
    // vertex shader.
    const auto fragment = shader(shader_code::triangles_frag());
    // Destroys both modules at each return below. The finished pipeline no longer needs them, and
    // destroying a null module is allowed.
    const struct Modules {
      const Vk& vk;
      VkDevice device;
      VkShaderModule vertex, fragment;
      ~Modules() {
        vk.vkDestroyShaderModule(device, vertex, nullptr);
        vk.vkDestroyShaderModule(device, fragment, nullptr);
      }
    } modules{vk_, device_, vertex, fragment.value_or(VK_NULL_HANDLE)};
    if (!fragment) return tl::unexpected(fragment.error());

    const VkPipelineShaderStageCreateInfo stages[] = {
        {.sType = VK_STRUCTURE_TYPE_PIPELINE_SHADER_STAGE_CREATE_INFO,
         .stage = VK_SHADER_STAGE_VERTEX_BIT,
         .module = modules.vertex,
         .pName = "main"},
        {.sType = VK_STRUCTURE_TYPE_PIPELINE_SHADER_STAGE_CREATE_INFO,
         .stage = VK_SHADER_STAGE_FRAGMENT_BIT,
         .module = modules.fragment,
         .pName = "main"},
    };
    const VkVertexInputBindingDescription binding{0, sizeof(Vertex), VK_VERTEX_INPUT_RATE_VERTEX};
    // Locations 0, 1 and 2, read from the vertex as it lies in memory. The colour's bytes reach
    // the shader as fractions: 51 becomes 0.2.
    const VkVertexInputAttributeDescription attributes[] = {
        {0, 0, VK_FORMAT_R32G32_SFLOAT, offsetof(Vertex, pos)},
        {1, 0, VK_FORMAT_R8G8B8A8_UNORM, offsetof(Vertex, color)},
        {2, 0, VK_FORMAT_R32G32_SFLOAT, offsetof(Vertex, uv)},
    };
    const VkPipelineVertexInputStateCreateInfo input{
        .sType = VK_STRUCTURE_TYPE_PIPELINE_VERTEX_INPUT_STATE_CREATE_INFO,
        .vertexBindingDescriptionCount = 1,
        .pVertexBindingDescriptions = &binding,
        .vertexAttributeDescriptionCount = 3,
        .pVertexAttributeDescriptions = attributes};
    const VkPipelineInputAssemblyStateCreateInfo assembly{
        .sType = VK_STRUCTURE_TYPE_PIPELINE_INPUT_ASSEMBLY_STATE_CREATE_INFO,
        .topology = VK_PRIMITIVE_TOPOLOGY_TRIANGLE_LIST};
    // These are counts only: record_into sets the viewport and the scissor themselves, so a
    // resized window needs no new pipeline.
    const VkPipelineViewportStateCreateInfo viewport{
        .sType = VK_STRUCTURE_TYPE_PIPELINE_VIEWPORT_STATE_CREATE_INFO,
        .viewportCount = 1,
        .scissorCount = 1};
    // Nothing is culled, so triangles of either winding are drawn.
    const VkPipelineRasterizationStateCreateInfo raster{
        .sType = VK_STRUCTURE_TYPE_PIPELINE_RASTERIZATION_STATE_CREATE_INFO,
        .polygonMode = VK_POLYGON_MODE_FILL,
        .cullMode = VK_CULL_MODE_NONE,
        .frontFace = VK_FRONT_FACE_COUNTER_CLOCKWISE,
        .lineWidth = 1};
    const VkPipelineMultisampleStateCreateInfo samples{
        .sType = VK_STRUCTURE_TYPE_PIPELINE_MULTISAMPLE_STATE_CREATE_INFO,
        .rasterizationSamples = VK_SAMPLE_COUNT_1_BIT};
    // Colours come with their alpha multiplied in.
    const VkPipelineColorBlendAttachmentState blend{
        .blendEnable = VK_TRUE,
        .srcColorBlendFactor = VK_BLEND_FACTOR_ONE,
        .dstColorBlendFactor = VK_BLEND_FACTOR_ONE_MINUS_SRC_ALPHA,
        .colorBlendOp = VK_BLEND_OP_ADD,
        .srcAlphaBlendFactor = VK_BLEND_FACTOR_ONE,
        .dstAlphaBlendFactor = VK_BLEND_FACTOR_ONE_MINUS_SRC_ALPHA,
        .alphaBlendOp = VK_BLEND_OP_ADD,
        .colorWriteMask = 0xF};
    const VkPipelineColorBlendStateCreateInfo blending{
        .sType = VK_STRUCTURE_TYPE_PIPELINE_COLOR_BLEND_STATE_CREATE_INFO,
        .attachmentCount = 1,
        .pAttachments = &blend};
    const VkDynamicState dynamic_states[] = {VK_DYNAMIC_STATE_VIEWPORT, VK_DYNAMIC_STATE_SCISSOR};
    const VkPipelineDynamicStateCreateInfo dynamic{
        .sType = VK_STRUCTURE_TYPE_PIPELINE_DYNAMIC_STATE_CREATE_INFO,
        .dynamicStateCount = 2,
        .pDynamicStates = dynamic_states};
    const VkGraphicsPipelineCreateInfo info{.sType = VK_STRUCTURE_TYPE_GRAPHICS_PIPELINE_CREATE_INFO,
                                            .stageCount = 2,
                                            .pStages = stages,
                                            .pVertexInputState = &input,
                                            .pInputAssemblyState = &assembly,
                                            .pViewportState = &viewport,
                                            .pRasterizationState = &raster,
                                            .pMultisampleState = &samples,
                                            .pColorBlendState = &blending,
                                            .pDynamicState = &dynamic,
                                            .layout = layout_,
                                            .renderPass = render_pass_};
    // Tied to `render_pass_` and through it to `format_`. Neither changes when the swapchain is
    // remade, so the pipeline outlasts that.
    ZOV_VK_TRY("making the pipeline",
               vk_.vkCreateGraphicsPipelines(device_, VK_NULL_HANDLE, 1, &info, nullptr, &pipeline_));

    // `samplers_` has two places, indexed by the filter's value, so the two values must be 0 and
    // 1; a third filter needs a larger array and a case here.
    for (const Filter filter : {Filter::linear, Filter::nearest}) {
      const VkFilter how = filter == Filter::linear ? VK_FILTER_LINEAR : VK_FILTER_NEAREST;
      // Clamping keeps a linear sample at the picture's border from mixing in the opposite edge.
      // The textures have one level, so `maxLod` is 0.
      const VkSamplerCreateInfo sampler_info{.sType = VK_STRUCTURE_TYPE_SAMPLER_CREATE_INFO,
                                             .magFilter = how,
                                             .minFilter = how,
                                             .mipmapMode = VK_SAMPLER_MIPMAP_MODE_NEAREST,
                                             .addressModeU = VK_SAMPLER_ADDRESS_MODE_CLAMP_TO_EDGE,
                                             .addressModeV = VK_SAMPLER_ADDRESS_MODE_CLAMP_TO_EDGE,
                                             .addressModeW = VK_SAMPLER_ADDRESS_MODE_CLAMP_TO_EDGE,
                                             .maxLod = 0};
      ZOV_VK_TRY("making a sampler",
                 vk_.vkCreateSampler(device_, &sampler_info, nullptr, &samplers_[static_cast<int>(filter)]));
    }
    return {};
  }

  Result<> make_frame() {
    // The flag lets record reset the command buffer by itself; without it only the whole pool
    // could be reset.
    const VkCommandPoolCreateInfo pool{.sType = VK_STRUCTURE_TYPE_COMMAND_POOL_CREATE_INFO,
                                       .flags = VK_COMMAND_POOL_CREATE_RESET_COMMAND_BUFFER_BIT,
                                       .queueFamilyIndex = family_};
    ZOV_VK_TRY("making a command pool", vk_.vkCreateCommandPool(device_, &pool, nullptr, &command_pool_));
    const VkCommandBufferAllocateInfo commands{.sType = VK_STRUCTURE_TYPE_COMMAND_BUFFER_ALLOCATE_INFO,
                                               .commandPool = command_pool_,
                                               .level = VK_COMMAND_BUFFER_LEVEL_PRIMARY,
                                               .commandBufferCount = 1};
    ZOV_VK_TRY("making a command buffer", vk_.vkAllocateCommandBuffers(device_, &commands, &frame_.commands));
    // Starts signalled, as if a frame had just ended: the first record waits for it before
    // anything was submitted, and would otherwise wait for ever.
    const VkFenceCreateInfo fence{.sType = VK_STRUCTURE_TYPE_FENCE_CREATE_INFO,
                                  .flags = VK_FENCE_CREATE_SIGNALED_BIT};
    ZOV_VK_TRY("making a fence", vk_.vkCreateFence(device_, &fence, nullptr, &frame_.done));
    ZOV_VK_TRY("making a semaphore", make_semaphore(frame_.acquired));
    return {};
  }

  // Returns the bare result, as make_view does, so that the caller's ZOV_VK_TRY names the step and
  // notes a lost device.
  VkResult make_semaphore(VkSemaphore& semaphore) {
    const VkSemaphoreCreateInfo info{.sType = VK_STRUCTURE_TYPE_SEMAPHORE_CREATE_INFO};
    return vk_.vkCreateSemaphore(device_, &info, nullptr, &semaphore);
  }

  // --- The swapchain ---

  // Zero while the window is minimised.
  VkExtent2D drawable_size() const {
    // Stays 0 by 0 if SDL sets nothing. Negative numbers are cut off before the cast, which would
    // make them huge.
    int width = 0, height = 0;
    SDL_Vulkan_GetDrawableSize(window_, &width, &height);
    return {static_cast<std::uint32_t>(std::max(width, 0)), static_cast<std::uint32_t>(std::max(height, 0))};
  }

  VkPresentModeKHR present_mode() const {
    if (vsync_) return VK_PRESENT_MODE_FIFO_KHR;  // every device has it
    std::uint32_t count = 0;
    vk_.vkGetPhysicalDeviceSurfacePresentModesKHR(adapter_, surface_, &count, nullptr);
    std::vector<VkPresentModeKHR> modes(count);
    vk_.vkGetPhysicalDeviceSurfacePresentModesKHR(adapter_, surface_, &count, modes.data());
    // Without vsync, mailbox comes first: it replaces a waiting frame with a newer one and does
    // not tear. Immediate may tear, and FIFO, which waits for the display, is what remains.
    for (const VkPresentModeKHR wanted : {VK_PRESENT_MODE_MAILBOX_KHR, VK_PRESENT_MODE_IMMEDIATE_KHR}) {
      if (std::ranges::find(modes, wanted) != modes.end()) return wanted;
    }
    return VK_PRESENT_MODE_FIFO_KHR;
  }

  Result<> make_swapchain() {
    // Makes the first swapchain and also replaces one that no longer fits the window. It may
    // succeed and still leave no targets, so record tests `targets_` afterwards.
    VkSurfaceCapabilitiesKHR capabilities;
    ZOV_VK_TRY("reading the window's abilities",
               vk_.vkGetPhysicalDeviceSurfaceCapabilitiesKHR(adapter_, surface_, &capabilities));
    VkExtent2D extent = capabilities.currentExtent;
    // This value means that the surface has no size of its own and takes the swapchain's; SDL's
    // size is then used, held within the surface's limits.
    if (extent.width == 0xFFFFFFFF) {
      extent = drawable_size();
      extent.width =
          std::clamp(extent.width, capabilities.minImageExtent.width, capabilities.maxImageExtent.width);
      extent.height =
          std::clamp(extent.height, capabilities.minImageExtent.height, capabilities.maxImageExtent.height);
    }
    // From here until the loop below has run there is nothing to draw into. With an extent of 0 it
    // stays that way, and the empty `targets_` is what tells record so.
    drop_swapchain();
    if (extent.width == 0 || extent.height == 0) return {};  // minimised: made again when it is shown
    // One more than the least, so that taking an image is less likely to wait for the system. A
    // maximum of 0 means no limit: least 2 with most 3 or 0 gives 3, least 2 with most 2 gives 2.
    std::uint32_t images = capabilities.minImageCount + 1;
    if (capabilities.maxImageCount > 0) images = std::min(images, capabilities.maxImageCount);
    // Reading pixels copies out of the window's image, a use that the surface may not support;
    // read_pixels then returns an empty shot.
    readable_ = (capabilities.supportedUsageFlags & VK_IMAGE_USAGE_TRANSFER_SRC_BIT) != 0;
    VkCompositeAlphaFlagBitsKHR alpha = VK_COMPOSITE_ALPHA_OPAQUE_BIT_KHR;
    // If opaque is not offered, the lowest bit that is set is taken: x & -x turns 12 (binary 1100)
    // into 4 (binary 0100).
    if (!(capabilities.supportedCompositeAlpha & alpha)) {
      alpha = static_cast<VkCompositeAlphaFlagBitsKHR>(capabilities.supportedCompositeAlpha &
                                                       -capabilities.supportedCompositeAlpha);
    }
    const VkSwapchainKHR old = swapchain_;
    const VkSwapchainCreateInfoKHR info{
        .sType = VK_STRUCTURE_TYPE_SWAPCHAIN_CREATE_INFO_KHR,
        .surface = surface_,
        .minImageCount = images,
        .imageFormat = format_.format,
        .imageColorSpace = format_.colorSpace,
        .imageExtent = extent,
        .imageArrayLayers = 1,
        .imageUsage = VK_IMAGE_USAGE_COLOR_ATTACHMENT_BIT |
                      (readable_ ? VkImageUsageFlags{VK_IMAGE_USAGE_TRANSFER_SRC_BIT} : 0),
        .imageSharingMode = VK_SHARING_MODE_EXCLUSIVE,
        .preTransform = capabilities.currentTransform,
        .compositeAlpha = alpha,
        .presentMode = present_mode(),
        .clipped = VK_TRUE,
        .oldSwapchain = old};
    const VkResult made = vk_.vkCreateSwapchainKHR(device_, &info, nullptr, &swapchain_);
    // The call retires the old swapchain even when the new one fails, so it is destroyed either
    // way.
    if (old) vk_.vkDestroySwapchainKHR(device_, old, nullptr);
    if (made != VK_SUCCESS) {
      swapchain_ = VK_NULL_HANDLE;
      return failed("making the swapchain", made);
    }
    // What record compares with the window's size, and what the viewport, the scissors and the
    // readback are measured by.
    extent_ = extent;
    std::uint32_t count = 0;
    ZOV_VK_TRY("reading the swapchain", vk_.vkGetSwapchainImagesKHR(device_, swapchain_, &count, nullptr));
    // The driver may make more images than were asked for, so its count decides. Handles not yet
    // filled in when a step below fails are null, and drop_swapchain can pass those to Vulkan too.
    targets_.resize(count);
    std::vector<VkImage> swapchain_images(count);
    ZOV_VK_TRY("reading the swapchain",
               vk_.vkGetSwapchainImagesKHR(device_, swapchain_, &count, swapchain_images.data()));
    for (std::uint32_t i = 0; i < count; ++i) {
      Target& target = targets_[i];
      target.image = swapchain_images[i];
      ZOV_VK_TRY("making an image view", make_view(target.image, format_.format, target.view));
      const VkFramebufferCreateInfo framebuffer{.sType = VK_STRUCTURE_TYPE_FRAMEBUFFER_CREATE_INFO,
                                                .renderPass = render_pass_,
                                                .attachmentCount = 1,
                                                .pAttachments = &target.view,
                                                .width = extent.width,
                                                .height = extent.height,
                                                .layers = 1};
      ZOV_VK_TRY("making a framebuffer",
                 vk_.vkCreateFramebuffer(device_, &framebuffer, nullptr, &target.framebuffer));
      ZOV_VK_TRY("making a semaphore", make_semaphore(target.drawn));
    }
    // Reached only when all targets are complete.
    stale_swapchain_ = false;
    return {};
  }

  // Keeps the swapchain itself, which its successor is made from.
  void drop_swapchain() {
    // Without targets their objects are gone already, and the wait is spared.
    if (targets_.empty()) return;
    vk_.vkDeviceWaitIdle(device_);
    for (const Target& target : targets_) {
      vk_.vkDestroyFramebuffer(device_, target.framebuffer, nullptr);
      vk_.vkDestroyImageView(device_, target.view, nullptr);
      vk_.vkDestroySemaphore(device_, target.drawn, nullptr);
    }
    targets_.clear();
  }

  VkResult make_view(VkImage image, VkFormat format, VkImageView& view) {
    // One level and one layer, which fits window images and textures alike.
    const VkImageViewCreateInfo info{.sType = VK_STRUCTURE_TYPE_IMAGE_VIEW_CREATE_INFO,
                                     .image = image,
                                     .viewType = VK_IMAGE_VIEW_TYPE_2D,
                                     .format = format,
                                     .subresourceRange = {VK_IMAGE_ASPECT_COLOR_BIT, 0, 1, 0, 1}};
    return vk_.vkCreateImageView(device_, &info, nullptr, &view);
  }

  // --- Memory ---

  Result<VkDeviceMemory> allocate(const VkMemoryRequirements& needs, VkMemoryPropertyFlags wanted) {
    // Bit i of `memoryTypeBits` says whether type i may hold the resource: with 6 (binary 110)
    // type 0 is passed over whatever its properties. The first allowed type that has all the
    // wanted ones is used, and if taking memory from it fails, no other is tried.
    for (std::uint32_t i = 0; i < memory_types_.memoryTypeCount; ++i) {
      if (!(needs.memoryTypeBits & (1u << i)) ||
          (memory_types_.memoryTypes[i].propertyFlags & wanted) != wanted) {
        continue;
      }
      const VkMemoryAllocateInfo info{.sType = VK_STRUCTURE_TYPE_MEMORY_ALLOCATE_INFO,
                                      .allocationSize = needs.size,
                                      .memoryTypeIndex = i};
      VkDeviceMemory memory = VK_NULL_HANDLE;
      ZOV_VK_TRY("taking graphics memory", vk_.vkAllocateMemory(device_, &info, nullptr, &memory));
      return memory;
    }
    return fail("Vulkan: the device has no memory of the kind needed");
  }

  // Mapped for as long as it lives.
  Result<> make_buffer(Buffer& buffer, VkDeviceSize size, VkBufferUsageFlags usage) {
    const VkBufferCreateInfo info{.sType = VK_STRUCTURE_TYPE_BUFFER_CREATE_INFO,
                                  .size = size,
                                  .usage = usage,
                                  .sharingMode = VK_SHARING_MODE_EXCLUSIVE};
    ZOV_VK_TRY("making a buffer", vk_.vkCreateBuffer(device_, &info, nullptr, &buffer.buffer));
    VkMemoryRequirements needs;
    vk_.vkGetBufferMemoryRequirements(device_, buffer.buffer, &needs);
    // Coherent, so no explicit flush is needed before the device reads what was written through
    // `mapped`.
    buffer.memory =
        ZOV_TRY(allocate(needs, VK_MEMORY_PROPERTY_HOST_VISIBLE_BIT | VK_MEMORY_PROPERTY_HOST_COHERENT_BIT));
    ZOV_VK_TRY("binding a buffer", vk_.vkBindBufferMemory(device_, buffer.buffer, buffer.memory, 0));
    void* mapped = nullptr;
    ZOV_VK_TRY("mapping a buffer", vk_.vkMapMemory(device_, buffer.memory, 0, size, 0, &mapped));
    buffer.mapped = static_cast<std::uint8_t*>(mapped);
    // Set last. If a step above fails, the size is still 0, and the next reserve clears away what
    // was made and begins again.
    buffer.size = size;
    return {};
  }

  // Grows by doubling. What the buffer held is lost; one still read by recorded commands is retired.
  Result<> reserve(Buffer& buffer, VkDeviceSize size, VkBufferUsageFlags usage, bool in_use = false) {
    // A buffer that is large enough is kept, contents and all.
    if (buffer.size >= size) return {};
    // From an empty buffer, a request for 3 MiB goes through 1 and 2 to 4 MiB.
    VkDeviceSize grown = std::max(first_buffer_size, buffer.size);
    while (grown < size) grown *= 2;
    if (in_use && buffer.buffer) {
      // The exchange leaves `buffer` empty, ready for make_buffer. record destroys the retired one
      // once the frame that read it is over.
      frame_.retired.push_back(std::exchange(buffer, {}));
    } else {
      // Without `in_use` the device must have finished with the buffer, which holds after record's
      // wait for the fence.
      destroy(buffer);
    }
    return make_buffer(buffer, grown, usage);
  }

  void destroy(Buffer& buffer) {
    // The handle marks whether there is anything to free, so a second call does nothing. Freeing
    // the memory also ends its mapping.
    if (!buffer.buffer) return;
    vk_.vkDestroyBuffer(device_, buffer.buffer, nullptr);
    vk_.vkFreeMemory(device_, buffer.memory, nullptr);
    buffer = {};
  }

  // --- Textures ---

  Result<VkDescriptorSet> allocate_set(VkDescriptorPool& from) {
    // Pools are tried from the oldest, so places freed by dropped textures are filled again. Any
    // failure counts as a full pool and moves on to the next, and at last to a new one. `from`
    // receives the pool that destroy(Upload&) will need.
    for (const VkDescriptorPool pool : pools_) {
      const VkDescriptorSetAllocateInfo info{.sType = VK_STRUCTURE_TYPE_DESCRIPTOR_SET_ALLOCATE_INFO,
                                             .descriptorPool = pool,
                                             .descriptorSetCount = 1,
                                             .pSetLayouts = &set_layout_};
      VkDescriptorSet set = VK_NULL_HANDLE;
      if (vk_.vkAllocateDescriptorSets(device_, &info, &set) == VK_SUCCESS) {
        from = pool;
        return set;
      }
    }
    const VkDescriptorPoolSize size{VK_DESCRIPTOR_TYPE_COMBINED_IMAGE_SAMPLER, sets_per_pool};
    // Sets are given back one by one as textures go, which a pool allows only with this flag.
    const VkDescriptorPoolCreateInfo info{.sType = VK_STRUCTURE_TYPE_DESCRIPTOR_POOL_CREATE_INFO,
                                          .flags = VK_DESCRIPTOR_POOL_CREATE_FREE_DESCRIPTOR_SET_BIT,
                                          .maxSets = sets_per_pool,
                                          .poolSizeCount = 1,
                                          .pPoolSizes = &size};
    VkDescriptorPool pool = VK_NULL_HANDLE;
    ZOV_VK_TRY("making a descriptor pool", vk_.vkCreateDescriptorPool(device_, &info, nullptr, &pool));
    // Listed before the first set is taken, so drop_device destroys the pool even if that fails.
    pools_.push_back(pool);
    const VkDescriptorSetAllocateInfo set_info{.sType = VK_STRUCTURE_TYPE_DESCRIPTOR_SET_ALLOCATE_INFO,
                                               .descriptorPool = pool,
                                               .descriptorSetCount = 1,
                                               .pSetLayouts = &set_layout_};
    VkDescriptorSet set = VK_NULL_HANDLE;
    ZOV_VK_TRY("taking a descriptor set", vk_.vkAllocateDescriptorSets(device_, &set_info, &set));
    from = pool;
    return set;
  }

  // An image of the texture's size, filled with its pixels by the commands being recorded.
  Result<> make_image(Upload& upload, const TextureData& source) {
    // Noted so that texture_set can tell when the picture no longer matches this image.
    upload.width = source.image.width;
    upload.height = source.image.height;
    upload.filter = source.filter;
    const VkImageCreateInfo info{
        .sType = VK_STRUCTURE_TYPE_IMAGE_CREATE_INFO,
        .imageType = VK_IMAGE_TYPE_2D,
        .format = VK_FORMAT_R8G8B8A8_UNORM,
        .extent = {static_cast<std::uint32_t>(upload.width), static_cast<std::uint32_t>(upload.height), 1},
        .mipLevels = 1,
        .arrayLayers = 1,
        .samples = VK_SAMPLE_COUNT_1_BIT,
        .tiling = VK_IMAGE_TILING_OPTIMAL,
        .usage = VK_IMAGE_USAGE_SAMPLED_BIT | VK_IMAGE_USAGE_TRANSFER_DST_BIT,
        .sharingMode = VK_SHARING_MODE_EXCLUSIVE,
        .initialLayout = VK_IMAGE_LAYOUT_UNDEFINED};
    ZOV_VK_TRY("making a texture", vk_.vkCreateImage(device_, &info, nullptr, &upload.image));
    VkMemoryRequirements needs;
    vk_.vkGetImageMemoryRequirements(device_, upload.image, &needs);
    // The program may not be able to map this memory, so the pixels go through the staging buffer.
    upload.memory = ZOV_TRY(allocate(needs, VK_MEMORY_PROPERTY_DEVICE_LOCAL_BIT));
    ZOV_VK_TRY("binding a texture", vk_.vkBindImageMemory(device_, upload.image, upload.memory, 0));
    ZOV_VK_TRY("making a texture view", make_view(upload.image, VK_FORMAT_R8G8B8A8_UNORM, upload.view));
    upload.set = ZOV_TRY(allocate_set(upload.pool));
    // The sampler is part of the set, which is why texture_set makes a texture anew when its
    // filter changes.
    const VkDescriptorImageInfo image{samplers_[static_cast<int>(upload.filter)], upload.view,
                                      VK_IMAGE_LAYOUT_SHADER_READ_ONLY_OPTIMAL};
    const VkWriteDescriptorSet write{.sType = VK_STRUCTURE_TYPE_WRITE_DESCRIPTOR_SET,
                                     .dstSet = upload.set,
                                     .descriptorCount = 1,
                                     .descriptorType = VK_DESCRIPTOR_TYPE_COMBINED_IMAGE_SAMPLER,
                                     .pImageInfo = &image};
    // Written once. Later uploads change the image's pixels but not its view, and leave it in the
    // layout named here, so the set stays right.
    vk_.vkUpdateDescriptorSets(device_, 1, &write, 0, nullptr);
    // A new image has no contents to keep, hence the undefined layout.
    return copy_in(upload, source.image, {0, 0, upload.width, upload.height}, VK_IMAGE_LAYOUT_UNDEFINED);
  }

  void destroy(Upload& upload) {
    // The device must have finished with the image. Only the set needs a test: without one the
    // pool is null as well, which this call does not allow, while the others accept null handles.
    if (upload.set) vk_.vkFreeDescriptorSets(device_, upload.pool, 1, &upload.set);
    vk_.vkDestroyImageView(device_, upload.view, nullptr);
    vk_.vkDestroyImage(device_, upload.image, nullptr);
    vk_.vkFreeMemory(device_, upload.memory, nullptr);
    upload = {};
  }

  // Records the copy of one area of the picture into the image, through the staging buffer.
  Result<> copy_in(Upload& upload, const Image& picture, PixelRect area, VkImageLayout from) {
    // `area` must lie within the picture, `from` must be the image's layout at this point of the
    // commands, and recording must be outside a render pass.
    const auto width = static_cast<std::size_t>(area.right - area.left);
    const auto height = static_cast<std::size_t>(area.bottom - area.top);
    const std::size_t row = width * sizeof(Color);
    const VkDeviceSize bytes = row * height;
    // Rounded up to 16, which meets the rule that a copy starts at a multiple of the pixel's 4
    // bytes: from 20, 35 / 16 * 16 gives 32, and 32 stays 32.
    VkDeviceSize start = (staged_ + 15) / 16 * 16;
    // Asking for twice the old size forces a new buffer. With 900 KiB of 1 MiB staged, an upload
    // of 200 KiB does not fit behind it, yet a plain request for 200 KiB would keep the same
    // buffer, and writing from 0 would overwrite pixels that recorded copies have still to read.
    if (start + bytes > frame_.staging.size) {
      // What was staged before stays for the copies already recorded.
      ZOV_TRY(reserve(frame_.staging, std::max(bytes, 2 * frame_.staging.size),
                      VK_BUFFER_USAGE_TRANSFER_SRC_BIT, true));
      start = 0;
    }
    // Rows are packed without gaps, as a copy that gives no row length expects.
    for (std::size_t y = 0; y < height; ++y) {
      // In a picture 100 wide, with the area at left 10 and top 5, row 2 starts at pixel (5 + 2) *
      // 100 + 10 = 710.
      const auto from = (static_cast<std::size_t>(area.top) + y) * picture.width + area.left;
      std::memcpy(frame_.staging.mapped + start + y * row, picture.pixels.data() + from, row);
    }
    staged_ = start + bytes;

    // Into the layout for copying, and after the copy into the one that the texture's set names,
    // in which the draws expect it.
    barrier(upload.image, from, VK_IMAGE_LAYOUT_TRANSFER_DST_OPTIMAL);
    const VkBufferImageCopy copy{
        .bufferOffset = start,
        .imageSubresource = {VK_IMAGE_ASPECT_COLOR_BIT, 0, 0, 1},
        .imageOffset = {area.left, area.top, 0},
        .imageExtent = {static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height), 1}};
    vk_.vkCmdCopyBufferToImage(frame_.commands, frame_.staging.buffer, upload.image,
                               VK_IMAGE_LAYOUT_TRANSFER_DST_OPTIMAL, 1, &copy);
    barrier(upload.image, VK_IMAGE_LAYOUT_TRANSFER_DST_OPTIMAL, VK_IMAGE_LAYOUT_SHADER_READ_ONLY_OPTIMAL);
    return {};
  }

  // Between any two uses of an image: the simplest barrier that is always right.
  void barrier(VkImage image, VkImageLayout from, VkImageLayout to) {
    // Naming all stages and all access gives up some overlap between commands, but no use can be
    // forgotten. Coming from the undefined layout, the old contents may be discarded. The family
    // fields say that no change of owner takes place.
    const VkImageMemoryBarrier barrier{
        .sType = VK_STRUCTURE_TYPE_IMAGE_MEMORY_BARRIER,
        .srcAccessMask = VK_ACCESS_MEMORY_WRITE_BIT,
        .dstAccessMask = VK_ACCESS_MEMORY_READ_BIT | VK_ACCESS_MEMORY_WRITE_BIT,
        .oldLayout = from,
        .newLayout = to,
        .srcQueueFamilyIndex = VK_QUEUE_FAMILY_IGNORED,
        .dstQueueFamilyIndex = VK_QUEUE_FAMILY_IGNORED,
        .image = image,
        .subresourceRange = {VK_IMAGE_ASPECT_COLOR_BIT, 0, 1, 0, 1}};
    vk_.vkCmdPipelineBarrier(frame_.commands, VK_PIPELINE_STAGE_ALL_COMMANDS_BIT,
                             VK_PIPELINE_STAGE_ALL_COMMANDS_BIT, 0, 0, nullptr, 0, nullptr, 1, &barrier);
  }

  // The set that draws the texture as it is now: new, replaced, or with its new patches copied in.
  Result<VkDescriptorSet> texture_set(const std::shared_ptr<TextureData>& source) {
    // A texture not seen before gets an empty entry, whose source counts as expired, so its
    // picture is uploaded in full. The same test catches an address that a new picture has taken
    // over from one that is gone.
    Upload& upload = uploads_[source.get()];
    const Image& image = source->image;
    if (upload.source.expired() || upload.width != image.width || upload.height != image.height ||
        upload.filter != source->filter) {
      destroy(upload);
      upload.source = source;
      ZOV_TRY(make_image(upload, *source));
    } else if (upload.version != source->version) {
      // Another version of the same size keeps the image and the set and copies all pixels.
      ZOV_TRY(copy_in(upload, image, {0, 0, image.width, image.height},
                      VK_IMAGE_LAYOUT_SHADER_READ_ONLY_OPTIMAL));
    } else if (upload.patch_count < source->patches.size()) {
      // One rectangle around all new patches: {0, 0, 10, 10} and {50, 50, 60, 60} give {0, 0, 60,
      // 60}. The pixels between are copied too, which does no harm, as they come from the picture
      // as it is now.
      PixelRect stale = source->patches[upload.patch_count];
      for (const PixelRect patch : std::span(source->patches).subspan(upload.patch_count + 1)) {
        stale = {std::min(stale.left, patch.left), std::min(stale.top, patch.top),
                 std::max(stale.right, patch.right), std::max(stale.bottom, patch.bottom)};
      }
      // A copy may not reach past the image, so the rectangle is cut to the picture; if nothing is
      // left of it, nothing is copied.
      stale = {std::max(stale.left, 0), std::max(stale.top, 0), std::min(stale.right, image.width),
               std::min(stale.bottom, image.height)};
      if (stale.right > stale.left && stale.bottom > stale.top)
        ZOV_TRY(copy_in(upload, image, stale, VK_IMAGE_LAYOUT_SHADER_READ_ONLY_OPTIMAL));
    }
    // A failed copy returns before this, so the version and the patches are noted only once their
    // copy is recorded.
    upload.version = source->version;
    upload.patch_count = source->patches.size();
    return upload.set;
  }

  // --- A frame ---

  Result<> record(const DrawData& frame, Color background) {
    // After this the device uses none of the last frame's commands, buffers or textures, which is
    // what allows the freeing and rewriting below. It also ends when no frame was submitted since,
    // as submit alone resets the fence.
    ZOV_VK_TRY("waiting for the last frame",
               vk_.vkWaitForFences(device_, 1, &frame_.done, VK_TRUE, UINT64_MAX));
    for (Buffer& buffer : frame_.retired) destroy(buffer);
    frame_.retired.clear();
    staged_ = 0;
    for (auto it = uploads_.begin(); it != uploads_.end();) {
      // erase gives the next entry, so the loop steps on by itself only past an entry that it
      // keeps.
      if (it->second.source.expired()) {
        destroy(it->second);
        it = uploads_.erase(it);
      } else {
        ++it;
      }
    }

    const VkExtent2D size = drawable_size();
    // `targets_` can be empty although the sizes agree, as after a window was minimised and shown
    // again at its old size.
    if (stale_swapchain_ || size.width != extent_.width || size.height != extent_.height ||
        targets_.empty()) {
      ZOV_TRY(make_swapchain());
    }
    if (targets_.empty()) return {};  // nothing to draw into while the window is minimised
    std::uint32_t index = 0;
    // The index may come before the system has let go of the image; `acquired` is signalled when
    // it has, and submit makes the drawing wait for that.
    VkResult acquired =
        vk_.vkAcquireNextImageKHR(device_, swapchain_, UINT64_MAX, frame_.acquired, VK_NULL_HANDLE, &index);
    // No image was taken and the semaphore is untouched, so it can be used again for the new
    // swapchain.
    if (acquired == VK_ERROR_OUT_OF_DATE_KHR) {
      ZOV_TRY(make_swapchain());
      if (targets_.empty()) return {};
      acquired =
          vk_.vkAcquireNextImageKHR(device_, swapchain_, UINT64_MAX, frame_.acquired, VK_NULL_HANDLE, &index);
    }
    // Here an image was taken and the semaphore will be signalled, so the frame goes on: leaving
    // now would keep both of them taken.
    if (acquired == VK_SUBOPTIMAL_KHR) {
      stale_swapchain_ = true;  // drawn all the same, and made anew for the next frame
    } else if (acquired == VK_ERROR_OUT_OF_DATE_KHR) {
      // The window changed again in between. The frame is skipped without an error, and the next
      // record starts with a new swapchain.
      stale_swapchain_ = true;
      return {};
    } else {
      ZOV_VK_TRY("taking an image of the window", acquired);
    }

    ZOV_VK_TRY("starting the commands", vk_.vkResetCommandBuffer(frame_.commands, 0));
    const VkCommandBufferBeginInfo begin{.sType = VK_STRUCTURE_TYPE_COMMAND_BUFFER_BEGIN_INFO,
                                         .flags = VK_COMMAND_BUFFER_USAGE_ONE_TIME_SUBMIT_BIT};
    ZOV_VK_TRY("starting the commands", vk_.vkBeginCommandBuffer(frame_.commands, &begin));
    image_index_ = index;
    // A failure here ends the device's use: it is made anew, or nothing is drawn any more.
    auto recorded = record_into(frame, background, targets_[index]);
    // Half-recorded commands must not be submitted, and without an index neither read_pixels nor
    // present does so.
    if (!recorded) image_index_.reset();
    return recorded;
  }

  Result<> record_into(const DrawData& frame, Color background, const Target& target) {
    // Counted over all batches first: reserve loses what a buffer held when it grows, so the
    // buffers must have their full size before the first mesh is written.
    std::size_t vertex_count = 0, index_count = 0;
    for (const Batch& batch : frame.batches) {
      vertex_count += batch.mesh.vertices.size();
      index_count += batch.mesh.indices.size();
    }
    // At least one element, so a frame without triangles still has a buffer to bind. The last
    // frame is over, so an outgrown buffer can be destroyed at once.
    ZOV_TRY(reserve(frame_.vertices, std::max<std::size_t>(vertex_count, 1) * sizeof(Vertex),
                    VK_BUFFER_USAGE_VERTEX_BUFFER_BIT));
    ZOV_TRY(reserve(frame_.indices, std::max<std::size_t>(index_count, 1) * sizeof(std::uint32_t),
                    VK_BUFFER_USAGE_INDEX_BUFFER_BIT));

    // Uploads go before the render pass, which no copy may enter. A texture that the device cannot hold is
    // left out, as the other renderers leave it out.
    if (!white_.image) ZOV_TRY(make_image(white_, white_pixels_));
    // Takes one entry for each batch in the same order, so that `sets_[i]` goes with
    // `frame.batches[i]` below.
    sets_.clear();
    for (const Batch& batch : frame.batches) {
      const auto& source = batch.mesh.texture.data();
      if (!source) {
        sets_.push_back(white_.set);
        continue;
      }
      auto set = texture_set(source);
      // A lost device ends the frame. Other failures leave a null set, and the drawing loop skips
      // that batch.
      if (!set && lost_device_) return tl::unexpected(set.error());
      sets_.push_back(set.value_or(VK_NULL_HANDLE));
    }

    // Bytes become fractions, 51 becoming 0.2, and the window is cleared opaque whatever the
    // background's alpha.
    const VkClearValue clear{
        .color = {{background.r / 255.f, background.g / 255.f, background.b / 255.f, 1}}};
    const VkRenderPassBeginInfo pass{.sType = VK_STRUCTURE_TYPE_RENDER_PASS_BEGIN_INFO,
                                     .renderPass = render_pass_,
                                     .framebuffer = target.framebuffer,
                                     .renderArea = {{0, 0}, extent_},
                                     .clearValueCount = 1,
                                     .pClearValues = &clear};
    const VkCommandBuffer commands = frame_.commands;
    vk_.vkCmdBeginRenderPass(commands, &pass, VK_SUBPASS_CONTENTS_INLINE);
    vk_.vkCmdBindPipeline(commands, VK_PIPELINE_BIND_POINT_GRAPHICS, pipeline_);
    const VkViewport viewport{0, 0, static_cast<float>(extent_.width), static_cast<float>(extent_.height),
                              0, 1};
    vk_.vkCmdSetViewport(commands, 0, 1, &viewport);
    // Clip space is 2 wide and 2 high. In a window 1920 wide the scale is 2 / 1920, so a length of
    // 960 pixels becomes 1 and the full width 2.
    const float pixel_to_clip[] = {2.f / static_cast<float>(extent_.width),
                                   2.f / static_cast<float>(extent_.height)};
    vk_.vkCmdPushConstants(commands, layout_, VK_SHADER_STAGE_VERTEX_BIT, 0, sizeof(pixel_to_clip),
                           pixel_to_clip);
    const VkDeviceSize no_offset = 0;
    vk_.vkCmdBindVertexBuffers(commands, 0, 1, &frame_.vertices.buffer, &no_offset);
    vk_.vkCmdBindIndexBuffer(commands, frame_.indices.buffer, 0, VK_INDEX_TYPE_UINT32);

    // The meshes are written straight into mapped memory while the commands are recorded; the
    // device reads them after the submit.
    auto* const vertices = reinterpret_cast<Vertex*>(frame_.vertices.mapped);
    auto* const indices = reinterpret_cast<std::uint32_t*>(frame_.indices.mapped);
    std::size_t first_vertex = 0, first_index = 0;
    VkDescriptorSet bound = VK_NULL_HANDLE;
    for (std::size_t i = 0; i < frame.batches.size(); ++i) {
      const Mesh& mesh = frame.batches[i].mesh;
      // Copied even when the batch is not drawn, so that the offsets advanced at the loop's end
      // hold for the batches after it.
      std::ranges::copy(mesh.vertices, vertices + first_vertex);
      std::ranges::copy(mesh.indices, indices + first_index);
      const PixelRect& clip = frame.batches[i].clip;
      // Vulkan allows no scissor with a negative offset, so the clip is cut to the window: -10 to
      // 50 becomes 0 to 50. A clip wholly outside leaves right at or below left, or bottom at or
      // below top, and the batch is skipped.
      const int left = std::max(clip.left, 0), top = std::max(clip.top, 0);
      const int right = std::min(clip.right, static_cast<int>(extent_.width));
      const int bottom = std::min(clip.bottom, static_cast<int>(extent_.height));
      const VkDescriptorSet set = sets_[i];
      if (right > left && bottom > top && !mesh.indices.empty() && set) {
        const VkRect2D scissor{
            {left, top},
            {static_cast<std::uint32_t>(right - left), static_cast<std::uint32_t>(bottom - top)}};
        vk_.vkCmdSetScissor(commands, 0, 1, &scissor);
        // Binds only when the set differs from the last one bound: batches with sets A, A, B bind
        // twice. `bound` starts null and a null set does not get here, so the first drawn batch
        // binds.
        if (std::exchange(bound, set) != set)
          vk_.vkCmdBindDescriptorSets(commands, VK_PIPELINE_BIND_POINT_GRAPHICS, layout_, 0, 1, &set, 0,
                                      nullptr);
        // A mesh numbers its vertices from 0, and the device adds `first_vertex` to its indices:
        // after a mesh of 4 vertices, index 2 reads vertex 6 of the buffer.
        vk_.vkCmdDrawIndexed(commands, static_cast<std::uint32_t>(mesh.indices.size()), 1,
                             static_cast<std::uint32_t>(first_index), static_cast<std::int32_t>(first_vertex),
                             0);
      }
      first_vertex += mesh.vertices.size();
      first_index += mesh.indices.size();
    }
    vk_.vkCmdEndRenderPass(commands);
    return {};
  }

  // Ends the commands and hands them to the device, once per frame.
  Result<> submit() {
    // read_pixels may have submitted the frame already. Otherwise `image_index_` must hold an
    // image, as its semaphore is named below.
    if (submitted_) return {};
    submitted_ = true;
    ZOV_VK_TRY("ending the commands", vk_.vkEndCommandBuffer(frame_.commands));
    // The fence is reset no earlier than this. Were it reset in record, a frame given up before
    // its submit would leave nothing to signal it, and the next wait would not end.
    ZOV_VK_TRY("starting a frame", vk_.vkResetFences(device_, 1, &frame_.done));
    // Only the writing of pixels waits for the image; work on the vertices may start before.
    const VkPipelineStageFlags wait_at = VK_PIPELINE_STAGE_COLOR_ATTACHMENT_OUTPUT_BIT;
    const VkSubmitInfo info{.sType = VK_STRUCTURE_TYPE_SUBMIT_INFO,
                            .waitSemaphoreCount = 1,
                            .pWaitSemaphores = &frame_.acquired,
                            .pWaitDstStageMask = &wait_at,
                            .commandBufferCount = 1,
                            .pCommandBuffers = &frame_.commands,
                            .signalSemaphoreCount = 1,
                            .pSignalSemaphores = &targets_[*image_index_].drawn};
    return check("drawing a frame", vk_.vkQueueSubmit(queue_, 1, &info, frame_.done));
  }

  Result<> show() {
    // Cleared whatever the outcome, so that the next frame can be submitted.
    submitted_ = false;
    const std::uint32_t index = *image_index_;
    const VkPresentInfoKHR info{.sType = VK_STRUCTURE_TYPE_PRESENT_INFO_KHR,
                                .waitSemaphoreCount = 1,
                                .pWaitSemaphores = &targets_[index].drawn,
                                .swapchainCount = 1,
                                .pSwapchains = &swapchain_,
                                .pImageIndices = &index};
    const VkResult shown = vk_.vkQueuePresentKHR(queue_, &info);
    // The window changed, which is not an error: the next record makes a new swapchain, and this
    // frame counts as finished.
    if (shown == VK_SUBOPTIMAL_KHR || shown == VK_ERROR_OUT_OF_DATE_KHR) {
      stale_swapchain_ = true;
      return {};
    }
    return check("showing a frame", shown);
  }

  // Copies the drawn image out, once the device has drawn it.
  Result<> read_image(Screenshot& shot) {
    const Target& target = targets_[*image_index_];
    // Four bytes a pixel: 1920 by 1080 takes 8,294,400. Starting from a VkDeviceSize makes the
    // product 64 bits wide.
    const VkDeviceSize size = VkDeviceSize{extent_.width} * extent_.height * 4;
    ZOV_TRY(reserve(frame_.readback, size, VK_BUFFER_USAGE_TRANSFER_DST_BIT));
    // The render pass left the image in the layout for showing. It goes back there after the copy,
    // since present still has to show it.
    barrier(target.image, VK_IMAGE_LAYOUT_PRESENT_SRC_KHR, VK_IMAGE_LAYOUT_TRANSFER_SRC_OPTIMAL);
    const VkBufferImageCopy copy{.imageSubresource = {VK_IMAGE_ASPECT_COLOR_BIT, 0, 0, 1},
                                 .imageExtent = {extent_.width, extent_.height, 1}};
    vk_.vkCmdCopyImageToBuffer(frame_.commands, target.image, VK_IMAGE_LAYOUT_TRANSFER_SRC_OPTIMAL,
                               frame_.readback.buffer, 1, &copy);
    barrier(target.image, VK_IMAGE_LAYOUT_TRANSFER_SRC_OPTIMAL, VK_IMAGE_LAYOUT_PRESENT_SRC_KHR);
    // Submitted here and not in present, as the copy has to run before its pixels can be read; the
    // wait below covers both the drawing and the copy.
    ZOV_TRY(submit());
    ZOV_VK_TRY("reading the frame", vk_.vkWaitForFences(device_, 1, &frame_.done, VK_TRUE, UINT64_MAX));

    shot.width = static_cast<int>(extent_.width);
    shot.height = static_cast<int>(extent_.height);
    shot.rgba.assign(frame_.readback.mapped, frame_.readback.mapped + size);
    const bool blue_first =
        format_.format == VK_FORMAT_B8G8R8A8_UNORM || format_.format == VK_FORMAT_B8G8R8A8_SRGB;
    // Turns blue-first pixels into red-first ones, 10, 20, 30 into 30, 20, 10, and makes the shot
    // opaque whatever alpha the blending left.
    for (std::size_t i = 0; i < shot.rgba.size(); i += 4) {
      if (blue_first) std::swap(shot.rgba[i], shot.rgba[i + 2]);
      shot.rgba[i + 3] = 255;
    }
    return {};
  }

  // The frame is given up. A lost device is made anew for the next one.
  void end_frame_after(const Error& error) {
    // Both marks of the frame are cleared before anything else, so that the next draw starts
    // afresh.
    image_index_.reset();
    submitted_ = false;
    // Unlike draw, this has no frame data to record again, so a remade device stays idle until the
    // next draw. Without a loss nothing is remade.
    if (!lost_device_ || !make_device_again()) fail_for_good(error.message);
  }

  void fail_for_good(std::string text) {
    // The first text is kept, as later failures may only follow from it. draw returns at once
    // while there is one, and nothing clears it.
    if (failure_.empty()) failure_ = std::move(text);
  }

  // Not owned. It must outlive the renderer, which asks it for its size as it draws.
  SDL_Window* window_;
  bool vsync_;
  Vk vk_;
  VkInstance instance_ = VK_NULL_HANDLE;
  // Made from the window and not from the device, so it is kept when the device is remade.
  VkSurfaceKHR surface_ = VK_NULL_HANDLE;
  VkPhysicalDevice adapter_ = VK_NULL_HANDLE;
  std::string adapter_name_;
  std::uint32_t family_ = 0;
  VkPhysicalDeviceMemoryProperties memory_types_{};
  VkDevice device_ = VK_NULL_HANDLE;
  VkQueue queue_ = VK_NULL_HANDLE;
  VkSurfaceFormatKHR format_{};
  VkRenderPass render_pass_ = VK_NULL_HANDLE;
  VkDescriptorSetLayout set_layout_ = VK_NULL_HANDLE;
  VkPipelineLayout layout_ = VK_NULL_HANDLE;
  VkPipeline pipeline_ = VK_NULL_HANDLE;
  std::array<VkSampler, 2> samplers_{};  // by `Filter`
  std::vector<VkDescriptorPool> pools_;
  VkCommandPool command_pool_ = VK_NULL_HANDLE;
  Frame frame_;
  // Outlives its targets: drop_swapchain leaves it for make_swapchain to pass on as the old one.
  VkSwapchainKHR swapchain_ = VK_NULL_HANDLE;
  VkExtent2D extent_{};
  // Indexed by `image_index_`; empty while there is nothing to draw into.
  std::vector<Target> targets_;
  bool readable_ = false;
  bool stale_swapchain_ = false;
  std::optional<std::uint32_t> image_index_;  // taken for the frame being drawn
  bool submitted_ = false;
  VkDeviceSize staged_ = 0;  // bytes of the staging buffer used by this frame's uploads
  Upload white_;             // what plain triangles sample
  TextureData white_pixels_;
  // The address serves as a key and is not followed; the weak pointer in the entry tells whether
  // it still means the same texture.
  std::unordered_map<const TextureData*, Upload> uploads_;
  std::vector<VkDescriptorSet> sets_;  // by batch, of the frame being drawn; kept for its memory
  bool lost_device_ = false;
  std::string failure_;
};

}  // namespace

Result<std::unique_ptr<Renderer>> make_vulkan_renderer(SDL_Window* window, bool vsync) {
  // Tested first, as SDL makes a Vulkan surface only for a window created with this flag.
  if (!(SDL_GetWindowFlags(window) & SDL_WINDOW_VULKAN))
    return fail("Vulkan: the window was not made for it");
  auto renderer = std::make_unique<VulkanRenderer>(window, vsync);
  // If this fails, the renderer goes with the return, and its destructor frees what was already
  // made.
  ZOV_TRY(renderer->start());
  return renderer;
}

}  // namespace zov::gui
