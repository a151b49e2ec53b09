// The canvas's pixels per CSS pixel, as SDL sizes the drawing buffer: the device's ratio where a
// GPU draws WebGL; where the browser draws it on the CPU (SwiftShader, llvmpipe: no GPU, or one
// the browser refuses) at most kCpuPixelRatio. There a phone at DPR 3 would fill 1170 x 2532
// pixels a frame, and the browser copies every one of them to its compositor, which misses
// frames; at 1.5 the buffer has a quarter of those pixels, and the game's art and labels (made
// for a 540 x 960 screen) stay sharp when the browser scales it up.
mergeInto(LibraryManager.library, {
  $vorrelCpuDrawsWebGl: function() {
    try {
      var gl = document.createElement('canvas').getContext('webgl');
      if (!gl) return true;
      var info = gl.getExtension('WEBGL_debug_renderer_info');
      var name = gl.getParameter(info ? info.UNMASKED_RENDERER_WEBGL : gl.RENDERER) || '';
      var lose = gl.getExtension('WEBGL_lose_context');
      if (lose) lose.loseContext();
      return /swiftshader|llvmpipe|softpipe|software/i.test(name);
    } catch (e) {
      return false;
    }
  },
  emscripten_get_device_pixel_ratio__deps: ['$vorrelCpuDrawsWebGl'],
  emscripten_get_device_pixel_ratio__proxy: 'sync',
  emscripten_get_device_pixel_ratio__sig: 'd',
  emscripten_get_device_pixel_ratio: function() {
    var kCpuPixelRatio = 1.5;
    var device = (typeof devicePixelRatio == 'number' && devicePixelRatio) || 1.0;
    if (Module.vorrelCpuDraws === undefined) {
      Module.vorrelCpuDraws = vorrelCpuDrawsWebGl();
      if (Module.vorrelCpuDraws && device > kCpuPixelRatio)
        console.log('renderer: the browser draws WebGL on the CPU; the canvas has ' + kCpuPixelRatio +
                    ' pixels per CSS pixel, not ' + device);
    }
    return Module.vorrelCpuDraws ? Math.min(device, kCpuPixelRatio) : device;
  },
});
